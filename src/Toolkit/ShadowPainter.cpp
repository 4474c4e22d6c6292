#include "Toolkit/ShadowPainter.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tolvo {

namespace {

// Enough for every shadow of a window at 2x, in KiB.
constexpr int cacheBudgetKiB = 48 * 1024;

QCache<QByteArray, QImage>& cache() {
    static QCache<QByteArray, QImage> images(cacheBudgetKiB);
    return images;
}

int renders = 0;

// Box sizes whose three passes approximate a Gaussian of deviation `sigma` (in pixels).
std::array<int, 3> boxesForGauss(qreal sigma) {
    const qreal ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const qreal m =
        (12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) / (-4.0 * lower - 4.0);
    const int useLower = static_cast<int>(std::round(m));
    std::array<int, 3> sizes{};
    for (int i = 0; i < 3; ++i) {
        sizes[static_cast<std::size_t>(i)] = i < useLower ? lower : upper;
    }
    return sizes;
}

// One running-sum box blur pass along rows (stride 1) or columns (stride width).
void boxPass(std::vector<float>& data, int width, int height, int box, bool horizontal) {
    const int half = (box - 1) / 2;
    if (half <= 0) {
        return;
    }
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const std::size_t step = horizontal ? 1 : static_cast<std::size_t>(width);
    std::vector<float> line(static_cast<std::size_t>(length));
    const float scale = 1.0F / static_cast<float>(2 * half + 1);
    for (int l = 0; l < lines; ++l) {
        const std::size_t base =
            horizontal ? static_cast<std::size_t>(l) * width : static_cast<std::size_t>(l);
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = data[base + static_cast<std::size_t>(i) * step];
        }
        float sum = 0;
        for (int i = -half; i <= half; ++i) {
            if (i >= 0 && i < length) {
                sum += line[static_cast<std::size_t>(i)];
            }
        }
        for (int i = 0; i < length; ++i) {
            data[base + static_cast<std::size_t>(i) * step] = sum * scale;
            const int leaving = i - half;
            const int entering = i + half + 1;
            if (leaving >= 0) {
                sum -= line[static_cast<std::size_t>(leaving)];
            }
            if (entering < length) {
                sum += line[static_cast<std::size_t>(entering)];
            }
        }
    }
}

QImage renderShadow(const QPainterPath& shape, const Shadow& shadow, qreal scale, qreal pad) {
    const QRectF bounds = shape.boundingRect();
    const QSize pixels(static_cast<int>(std::ceil((bounds.width() + 2 * pad) * scale)),
                       static_cast<int>(std::ceil((bounds.height() + 2 * pad) * scale)));
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(pad - bounds.x(), pad - bounds.y());
        painter.fillPath(shape, Qt::black);
    }

    const int width = pixels.width();
    const int height = pixels.height();
    std::vector<float> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] =
                static_cast<float>(row[x]) / 255.0F;
        }
    }
    const qreal sigma = shadow.radius / 2.0 * scale;
    if (sigma > 0.1) {
        for (int box : boxesForGauss(sigma)) {
            boxPass(alpha, width, height, box, true);
            boxPass(alpha, width, height, box, false);
        }
    }

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const QColor color = shadow.color.toRgb();
    const float opacity = color.alphaF();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float a =
                alpha[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] * opacity;
            const int a255 = std::clamp(static_cast<int>(std::lround(a * 255.0F)), 0, 255);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a255));
        }
    }
    image.setDevicePixelRatio(scale);
    return image;
}

QByteArray cacheKey(const QPainterPath& shape, const Shadow& shadow, qreal scale) {
    const QRectF bounds = shape.boundingRect();
    QByteArray key;
    const auto add = [&key](qreal value) {
        const auto quantised = static_cast<qint32>(std::lround(value * 64.0));
        key.append(reinterpret_cast<const char*>(&quantised), sizeof quantised);
    };
    add(scale);
    add(shadow.radius);
    const QRgb rgba = shadow.color.rgba();
    key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        add(element.type);
        add(element.x - bounds.x());
        add(element.y - bounds.y());
    }
    return key;
}

} // namespace

void ShadowPainter::paint(QPainter& painter, const QPainterPath& shape, const Shadow& shadow) {
    if (!shadow.isVisible() || shape.isEmpty()) {
        return;
    }
    const QTransform& transform = painter.worldTransform();
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal scale =
        deviceRatio * std::max<qreal>(std::hypot(transform.m11(), transform.m12()), 0.01);
    const qreal pad = std::ceil(1.5 * shadow.radius) + 1;

    const QByteArray key = cacheKey(shape, shadow, scale);
    QImage* image = cache().object(key);
    if (!image) {
        ++renders;
        auto* rendered = new QImage(renderShadow(shape, shadow, scale, pad));
        const auto costKiB =
            static_cast<int>(std::max<qsizetype>(1, rendered->sizeInBytes() / 1024));
        cache().insert(key, rendered, costKiB);
        image = cache().object(key);
        if (!image) {
            return;
        }
    }
    const QRectF bounds = shape.boundingRect();
    const QPointF origin = bounds.topLeft() - QPointF(pad, pad) + QPointF(shadow.x, shadow.y);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(origin, QSizeF(image->size()) / scale), *image);
    painter.restore();
}

int ShadowPainter::renderCount() {
    return renders;
}

void ShadowPainter::clearCache() {
    cache().clear();
}

} // namespace tolvo
