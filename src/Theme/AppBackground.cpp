#include "Theme/AppBackground.h"

#include "Theme/Color.h"
#include "Toolkit/Gradients.h"

#include <QPainter>

namespace tolvo {

AppBackground::AppBackground(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AppBackground::paint(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.fillRect(rect,
                     verticalGradient(rect, Color::appBackgroundTop(), Color::appBackgroundBot()));
    QPainterPath area;
    area.addRect(rect);
    fillPlusLighter(painter, area,
                    radialGradient(rect.topLeft(), 20, 520,
                                   Color::opacity(Color::accentBlue(), 0.12), Color::clear()));
    painter.restore();
}

void AppBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()));
}

} // namespace tolvo
