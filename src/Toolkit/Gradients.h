#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>

class QPainter;

namespace tolvo {

// Colours evenly spaced from the top edge of `rect` to its bottom edge.
QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom);

// `from` up to `startRadius` points from `center`, then blending to `to` at `endRadius`, and
// `to` beyond.
QRadialGradient radialGradient(QPointF center, qreal startRadius, qreal endRadius,
                               const QColor& from, const QColor& to);

// Fills `area` with `brush` blended plus-lighter: the brush's premultiplied colour is added to
// what lies beneath, saturating, so a glow only ever brightens.
void fillPlusLighter(QPainter& painter, const QPainterPath& area, const QBrush& brush);

} // namespace tolvo
