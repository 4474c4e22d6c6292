#include "Pixels.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tolvo {

QImage renderAt2x(QWidget& widget) {
    QImage image(widget.size() * pixelScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelScale);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

QColor colorAt(const QImage& image, QPointF point) {
    const int x = static_cast<int>(std::floor(point.x() * pixelScale));
    const int y = static_cast<int>(std::floor(point.y() * pixelScale));
    return QColor::fromRgba(image.pixel(x, y));
}

QRectF inkBounds(const QImage& image, const QRectF& area, int minAlpha) {
    const QRect pixels = QRectF(area.topLeft() * pixelScale, area.size() * pixelScale)
                             .toAlignedRect()
                             .intersected(image.rect());
    int left = pixels.right() + 1;
    int right = pixels.left() - 1;
    int top = pixels.bottom() + 1;
    int bottom = pixels.top() - 1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) > minAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < left) {
        return {};
    }
    return {left / pixelScale, top / pixelScale, (right + 1 - left) / pixelScale,
            (bottom + 1 - top) / pixelScale};
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance &&
           std::abs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace tolvo
