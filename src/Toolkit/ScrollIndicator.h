#pragma once

#include <QScrollBar>

namespace tolvo {

// A slim vertical scroll indicator for the dark window: no track, only a translucent rounded
// thumb where the toolkit's scroll bar has its slider, brighter while the pointer is over it.
// It scrolls exactly like a plain scroll bar.
class ScrollIndicator final : public QScrollBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollIndicator)

public:
    explicit ScrollIndicator(QWidget* parent = nullptr);

    static constexpr int thickness = 10;

    QSize sizeHint() const override;
    // Where the thumb is drawn.
    QRect thumbRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hovering = false;
};

} // namespace tolvo
