#pragma once

#include <QColor>
#include <QWidget>

namespace tolvo {

class DropShadow;

// The status card's 10-point dot: a circle of the status colour glowing in its own colour
// (opacity 0.7, radius 6). The glow is painted on the nearest shadow surface, the card.
class StatusDot final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusDot)

public:
    explicit StatusDot(QColor color, QWidget* parent = nullptr);
    ~StatusDot() override;

    static constexpr int diameter = 10;

    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);

    QSize sizeHint() const override { return {diameter, diameter}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    DropShadow* m_glow;
};

} // namespace tolvo
