#pragma once

#include <QColor>

namespace tolvo {

// A soft drop shadow of a shape: its silhouette in `color`, blurred by `radius` points and
// moved by (x, y). A fully transparent colour draws nothing.
struct Shadow {
    QColor color;
    qreal radius = 0;
    qreal x = 0;
    qreal y = 0;

    bool isVisible() const { return color.alpha() > 0; }
    // How far the shadow reaches beyond the shape's bounds on each side.
    qreal reach() const;

    bool operator==(const Shadow&) const = default;
};

} // namespace tolvo
