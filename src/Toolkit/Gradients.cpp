#include "Toolkit/Gradients.h"

#include <QPainter>

#include <algorithm>

namespace tolvo {

QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QRadialGradient radialGradient(QPointF center, qreal startRadius, qreal endRadius,
                               const QColor& from, const QColor& to) {
    QRadialGradient gradient(center, endRadius);
    const qreal start = endRadius > 0 ? std::clamp(startRadius / endRadius, 0.0, 1.0) : 0.0;
    gradient.setColorAt(0, from);
    gradient.setColorAt(start, from);
    gradient.setColorAt(1, to);
    gradient.setSpread(QGradient::PadSpread);
    return gradient;
}

void fillPlusLighter(QPainter& painter, const QPainterPath& area, const QBrush& brush) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.fillPath(area, brush);
    painter.restore();
}

} // namespace tolvo
