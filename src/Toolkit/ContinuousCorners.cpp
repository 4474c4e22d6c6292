#include "Toolkit/ContinuousCorners.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tolvo {

namespace {

// How far the easing reaches along each edge beyond a circular corner, as a share of the
// radius; 0.6 gives the familiar look of continuous corners.
constexpr qreal smoothing = 0.6;

qreal radians(qreal degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// One corner in its own frame: the vertex at the origin, x measured back along the edge that
// leads into the corner, y along the edge that leaves it. Three cubic segments: an easing curve
// from the edge, a circular arc (as a cubic), and the mirrored easing curve.
struct CornerCurve {
    std::array<QPointF, 10> points; // start, then three (control, control, end) triples
};

CornerCurve cornerCurve(qreal radius, qreal reach) {
    // Where the edges have less room than the full easing needs, the easing shrinks first and
    // the corner tends to a circular arc.
    const qreal xi = std::clamp(reach / radius - 1.0, 0.0, smoothing);
    const qreal p = (1.0 + xi) * radius;
    const qreal arcDegrees = 90.0 * (1.0 - xi);
    const qreal arcChord = std::sin(radians(arcDegrees / 2.0)) * radius * std::numbers::sqrt2;
    const qreal alpha = (90.0 - arcDegrees) / 2.0;
    const qreal p3ToP4 = radius * std::tan(radians(alpha / 2.0));
    const qreal beta = 45.0 * xi;
    const qreal c = p3ToP4 * std::cos(radians(beta));
    const qreal d = c * std::tan(radians(beta));
    const qreal b = (p - arcChord - c - d) / 3.0;
    const qreal a = 2.0 * b;

    const QPointF arcStart(p - a - b - c, d);
    const QPointF arcEnd(d, p - a - b - c);
    const QPointF centre(radius, radius);
    // A circular arc of angle θ as one cubic: controls along the tangents at 4/3·tan(θ/4)·r.
    const qreal k = 4.0 / 3.0 * std::tan(radians(arcDegrees) / 4.0) * radius;
    const auto tangent = [&](QPointF onCircle) {
        const QPointF r = onCircle - centre;
        QPointF t(-r.y(), r.x());
        const QPointF towards = arcEnd - arcStart;
        if (t.x() * towards.x() + t.y() * towards.y() < 0) {
            t = -t;
        }
        const qreal length = std::hypot(t.x(), t.y());
        return length > 0 ? t / length : QPointF();
    };

    CornerCurve curve;
    curve.points = {QPointF(p, 0),
                    QPointF(p - a, 0),
                    QPointF(p - a - b, 0),
                    arcStart,
                    arcStart + k * tangent(arcStart),
                    arcEnd - k * tangent(arcEnd),
                    arcEnd,
                    QPointF(0, p - a - b),
                    QPointF(0, p - a),
                    QPointF(0, p)};
    return curve;
}

// Runs `outline` with the pen set to stroke `lineWidth` wide along the rectangle inset by half
// the line, so the whole line stays inside `rect`; nothing when no rectangle is left.
template <typename Outline>
void strokeOnInset(QPainter& painter, const QRectF& rect, const QBrush& brush, qreal lineWidth,
                   Outline outline) {
    const qreal inset = lineWidth / 2.0;
    const QRectF inner = rect.adjusted(inset, inset, -inset, -inset);
    if (inner.width() <= 0 || inner.height() <= 0) {
        return;
    }
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(brush, lineWidth));
    outline(inner, inset);
    painter.restore();
}

} // namespace

QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    const QRectF r = rect.normalized();
    const qreal half = std::min(r.width(), r.height()) / 2.0;
    radius = std::min(radius, half);
    if (radius <= 0) {
        path.addRect(r);
        return path;
    }
    const CornerCurve curve = cornerCurve(radius, std::min((1.0 + smoothing) * radius, half));

    // Clockwise from the top edge: each corner's vertex, the direction into it and out of it.
    struct Corner {
        QPointF vertex;
        QPointF in;
        QPointF out;
    };
    const std::array<Corner, 4> corners{{
        {r.topRight(), {1, 0}, {0, 1}},
        {r.bottomRight(), {0, 1}, {-1, 0}},
        {r.bottomLeft(), {-1, 0}, {0, -1}},
        {r.topLeft(), {0, -1}, {1, 0}},
    }};
    const auto place = [](const Corner& corner, QPointF local) {
        return corner.vertex - local.x() * corner.in + local.y() * corner.out;
    };

    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        if (i == 0) {
            path.moveTo(place(corner, curve.points[0]));
        } else {
            path.lineTo(place(corner, curve.points[0]));
        }
        for (std::size_t s = 1; s < curve.points.size(); s += 3) {
            path.cubicTo(place(corner, curve.points[s]), place(corner, curve.points[s + 1]),
                         place(corner, curve.points[s + 2]));
        }
    }
    path.closeSubpath();
    return path;
}

void fillContinuous(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush) {
    painter.fillPath(continuousRoundedRect(rect, radius), brush);
}

void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush,
                  qreal lineWidth) {
    strokeOnInset(painter, rect, brush, lineWidth, [&](const QRectF& inner, qreal inset) {
        painter.drawPath(continuousRoundedRect(inner, std::max<qreal>(0, radius - inset)));
    });
}

void strokeCircleInside(QPainter& painter, const QRectF& rect, const QBrush& brush,
                        qreal lineWidth) {
    strokeOnInset(painter, rect, brush, lineWidth,
                  [&](const QRectF& inner, qreal) { painter.drawEllipse(inner); });
}

} // namespace tolvo
