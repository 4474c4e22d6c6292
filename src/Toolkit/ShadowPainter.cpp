#include "Toolkit/ShadowPainter.h"

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

// The blur works on alpha in 8.8 fixed point (0 to 255 * 256), which keeps the rounding of six
// passes far below what one 8-bit step shows.
using AlphaPlane = std::vector<std::uint16_t>;
constexpr int fixedShift = 8;

// Divides a box's running sum by its size: a multiplication by a 32-bit reciprocal, rounded.
class BoxAverage {
public:
    explicit BoxAverage(int box)
        : m_reciprocal((std::uint64_t{1} << 32) / static_cast<std::uint64_t>(box) + 1) {}
    std::uint16_t operator()(std::uint32_t sum) const {
        return static_cast<std::uint16_t>((sum * m_reciprocal + (std::uint64_t{1} << 31)) >> 32);
    }

private:
    std::uint64_t m_reciprocal;
};

// One running-sum box pass along each row; beyond the edges everything is clear.
void boxRows(const AlphaPlane& in, AlphaPlane& out, int width, int height, int half) {
    const BoxAverage average(2 * half + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint16_t* source = in.data() + static_cast<std::size_t>(y) * width;
        std::uint16_t* target = out.data() + static_cast<std::size_t>(y) * width;
        std::uint32_t sum = 0;
        for (int x = 0; x <= half && x < width; ++x) {
            sum += source[x];
        }
        for (int x = 0; x < width; ++x) {
            target[x] = average(sum);
            if (x + half + 1 < width) {
                sum += source[x + half + 1];
            }
            if (x - half >= 0) {
                sum -= source[x - half];
            }
        }
    }
}

// The same along each column, a row at a time so that memory is read in order.
void boxColumns(const AlphaPlane& in, AlphaPlane& out, int width, int height, int half) {
    const BoxAverage average(2 * half + 1);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(width), 0);
    const auto row = [&in, width](int y) {
        return in.data() + static_cast<std::size_t>(y) * width;
    };
    for (int y = 0; y <= half && y < height; ++y) {
        const std::uint16_t* source = row(y);
        for (int x = 0; x < width; ++x) {
            sums[static_cast<std::size_t>(x)] += source[x];
        }
    }
    for (int y = 0; y < height; ++y) {
        std::uint16_t* target = out.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            target[x] = average(sums[static_cast<std::size_t>(x)]);
        }
        if (y + half + 1 < height) {
            const std::uint16_t* entering = row(y + half + 1);
            for (int x = 0; x < width; ++x) {
                sums[static_cast<std::size_t>(x)] += entering[x];
            }
        }
        if (y - half >= 0) {
            const std::uint16_t* leaving = row(y - half);
            for (int x = 0; x < width; ++x) {
                sums[static_cast<std::size_t>(x)] -= leaving[x];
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
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    AlphaPlane alpha(count);
    AlphaPlane spare(count);
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        std::uint16_t* target = alpha.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            target[x] = static_cast<std::uint16_t>(row[x] << fixedShift);
        }
    }
    const qreal sigma = shadow.radius / 2.0 * scale;
    if (sigma > 0.1) {
        for (int box : boxesForGauss(sigma)) {
            const int half = (box - 1) / 2;
            if (half <= 0) {
                continue;
            }
            boxRows(alpha, spare, width, height, half);
            boxColumns(spare, alpha, width, height, half);
        }
    }

    // Every 8-bit coverage maps to one premultiplied pixel of the shadow's colour.
    const QColor color = shadow.color.toRgb();
    std::array<QRgb, 256> tint{};
    for (int a = 0; a < 256; ++a) {
        const int opacity = static_cast<int>(std::lround(a * color.alphaF()));
        tint[static_cast<std::size_t>(a)] =
            qPremultiply(qRgba(color.red(), color.green(), color.blue(), opacity));
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    constexpr int half = 1 << (fixedShift - 1);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint16_t* source = alpha.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const int a = std::min(255, (source[x] + half) >> fixedShift);
            row[x] = tint[static_cast<std::size_t>(a)];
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
