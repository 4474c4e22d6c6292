#pragma once

#include <QWidget>

namespace tolvo {

// The green "Updated" confirmation after a commit that changed the shown value.
class NumberFieldUpdatedMark final : public QWidget {
    Q_OBJECT
public:
    explicit NumberFieldUpdatedMark(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(NumberFieldUpdatedMark)

    // Shows or hides the mark through an opacity transition.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_shown = false;
};

} // namespace tolvo
