#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace tolvo {

// A rounded rectangle with continuous corners: each corner eases out of the straight edge
// (starting 1.6 radii from the vertex) into a short circular arc and back, so the curvature
// grows smoothly instead of jumping as it does at a circular arc's tangent point. The radius is
// clamped to half the shorter side; a radius of 0 gives the plain rectangle.
QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius);

// Fills the continuous rounded rectangle.
void fillContinuous(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush);

// A stroke border lying wholly inside `rect`'s edge: the outline of the shape inset by half the
// line width, stroked with `lineWidth`.
void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush,
                  qreal lineWidth = 1);

// The same for a circle inscribed in `rect`.
void strokeCircleInside(QPainter& painter, const QRectF& rect, const QBrush& brush,
                        qreal lineWidth = 1);

} // namespace tolvo
