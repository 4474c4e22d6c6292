#include "Views/Controls/ControlPainting.h"

#include "Toolkit/ContinuousCorners.h"

#include <QPainter>

namespace tolvo {

void paintFieldChrome(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill,
                      const QColor& border, qreal borderWidth) {
    if (fill.style() != Qt::NoBrush)
        fillContinuous(painter, rect, radius, fill);
    if (borderWidth > 0 && border.alpha() > 0)
        strokeInside(painter, rect, radius, border, borderWidth);
}

QSizeF symbolSize(const QString&, qreal pointSize, FontWeight) {
    const qreal side = SymbolImage::boxSize(pointSize);
    return {side, side};
}

} // namespace tolvo
