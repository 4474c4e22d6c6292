#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>

class QWidget;

namespace tolvo {

// Pixel checks of the status side: widgets rendered at a fixed 2x, points read back.
inline constexpr qreal pixelScale = 2.0;

// Renders `widget` and its children at pixelScale onto transparency.
QImage renderAt2x(QWidget& widget);
// The colour at a point given in points.
QColor colorAt(const QImage& image, QPointF point);
// The bounding box, in points, of the pixels within `area` (points) whose opacity exceeds
// `minAlpha`; empty when there are none.
QRectF inkBounds(const QImage& image, const QRectF& area, int minAlpha = 24);
// Whether two colours are within `tolerance` per 0-255 component, opacity included.
bool near(const QColor& a, const QColor& b, int tolerance = 3);

} // namespace tolvo
