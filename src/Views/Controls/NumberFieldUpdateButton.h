#pragma once

#include "Views/Controls/NumberFieldBadge.h"

#include <QAbstractButton>

namespace tolvo {

// The small "Update" button of the numeric field, shown while the typed text differs from the
// stored value; it fades in and out. In a field too narrow for its word beside the whole number
// it is compact: a tick on the same blue, with the word as its tooltip.
class NumberFieldUpdateButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit NumberFieldUpdateButton(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NumberFieldUpdateButton)

    // Shows or hides the button through an opacity transition.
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    NumberFieldBadge m_badge{*this};
};

} // namespace tolvo
