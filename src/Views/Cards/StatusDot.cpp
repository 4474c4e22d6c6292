#include "Views/Cards/StatusDot.h"

#include "Theme/Color.h"
#include "Toolkit/DropShadow.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace tolvo {

namespace {

Shadow glow(const QColor& color) {
    return Shadow{Color::opacity(color, 0.7), 6, 0, 0};
}

QPainterPath circle(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

} // namespace

StatusDot::StatusDot(QColor color, QWidget* parent)
    : QWidget(parent)
    , m_color(std::move(color))
    , m_glow(new DropShadow(this, glow(m_color), circle)) {
    setFixedSize(diameter, diameter);
}

StatusDot::~StatusDot() = default;

void StatusDot::setColor(const QColor& color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    m_glow->setShadow(glow(m_color));
    update();
}

void StatusDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(rect()));
}

} // namespace tolvo
