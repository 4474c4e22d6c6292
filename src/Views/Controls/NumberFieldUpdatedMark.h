#pragma once

#include "Views/Controls/NumberFieldBadge.h"

#include <QWidget>

namespace tolvo {

// The green "Updated" confirmation after a commit that changed the shown value. In a field too
// narrow for its word beside the whole number it is compact: the tick alone, with the word as
// its tooltip.
class NumberFieldUpdatedMark final : public QWidget {
    Q_OBJECT
public:
    explicit NumberFieldUpdatedMark(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NumberFieldUpdatedMark)

    // Shows or hides the mark through an opacity transition.
    void setShown(bool shown);
    bool isShown() const { return m_badge.isShown(); }

    void setCompact(bool compact);
    bool isCompact() const { return m_badge.isCompact(); }
    // The size with the word and the compact size, whichever is shown.
    static QSize fullSize();
    static QSize compactSize();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NumberFieldBadge m_badge{*this};
};

} // namespace tolvo
