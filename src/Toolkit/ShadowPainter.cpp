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

// How far (in pixels, each way) the blur of deviation `sigma` carries a pixel.
int blurReach(qreal sigma) {
    if (sigma <= 0.1) {
        return 0;
    }
    int reach = 0;
    for (int box : boxesForGauss(sigma)) {
        reach += std::max(0, (box - 1) / 2);
    }
    return reach;
}

// A run of pixels of the cached image, and how far it moves in from the full shadow.
struct Part {
    int start;
    int length;
    int shift;
};

// How a shadow image is cut along one axis. A long straight side blurs to the same value all
// along, so the cached image keeps `cut` pixels at each end and its middle pixel stretches over
// the `stretch` pixels between; a short side is kept whole.
struct Slices {
    int full = 0;
    int cut = 0;
    int stretch = 0;

    int kept() const { return stretch > 0 ? 2 * cut : full; }
    std::vector<Part> parts() const {
        if (stretch == 0) {
            return {{0, full, 0}};
        }
        return {{0, cut, 0}, {cut, cut, stretch}};
    }
};

// Below this the saving is not worth nine draws instead of one.
constexpr int minimumStretch = 16;

Slices slicesFor(int full, qreal corner, const Shadow& shadow, qreal scale, qreal pad) {
    if (corner < 0) {
        return {full, 0, 0};
    }
    // Past the corner and the blur's reach of it, plus a few pixels for rounding.
    const int cornerPixels = static_cast<int>(std::ceil((pad + corner) * scale)) + 1;
    const int cut = cornerPixels + blurReach(shadow.radius / 2.0 * scale) + 3;
    const int stretch = full - 2 * cut;
    if (stretch < minimumStretch) {
        return {full, 0, 0};
    }
    return {full, cut, stretch};
}

// The smallest corner size (in points) for which the shape is its bounding rectangle with only
// its four corners of that size cut away: it holds the cross of the two bands between the
// corners. -1 for a shape that does not (a circle or anything not rectangular).
qreal cornerSize(const QPainterPath& shape) {
    const QRectF bounds = shape.boundingRect();
    constexpr qreal inset = 0.01;
    const auto holdsCross = [&](qreal corner) {
        const QRectF across(bounds.left() + inset, bounds.top() + corner,
                            bounds.width() - 2 * inset, bounds.height() - 2 * corner);
        const QRectF down(bounds.left() + corner, bounds.top() + inset, bounds.width() - 2 * corner,
                          bounds.height() - 2 * inset);
        return shape.contains(across) && shape.contains(down);
    };
    qreal fits = std::min(bounds.width(), bounds.height()) / 2 - 1;
    if (fits <= 0 || !holdsCross(fits)) {
        return -1;
    }
    qreal fails = 0;
    if (holdsCross(fails)) {
        return 0;
    }
    for (int i = 0; i < 12; ++i) {
        const qreal middle = (fits + fails) / 2;
        (holdsCross(middle) ? fits : fails) = middle;
    }
    return fits;
}

struct ShadowLayout {
    qreal scale = 1;
    qreal pad = 0;
    Slices across;
    Slices down;
    QByteArray imageKey;
};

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

QImage renderShadow(const QPainterPath& shape, const Shadow& shadow, const ShadowLayout& layout) {
    const QRectF bounds = shape.boundingRect();
    const QSize pixels(layout.across.kept(), layout.down.kept());
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // Each kept part of the shape's silhouette, moved in by the stretch that follows it.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Part& across : layout.across.parts()) {
            for (const Part& down : layout.down.parts()) {
                painter.resetTransform();
                painter.setClipRect(QRect(across.start, down.start, across.length, down.length));
                painter.translate(-across.shift, -down.shift);
                painter.scale(layout.scale, layout.scale);
                painter.translate(layout.pad - bounds.x(), layout.pad - bounds.y());
                painter.fillPath(shape, Qt::black);
            }
        }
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
    const qreal sigma = shadow.radius / 2.0 * layout.scale;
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
    image.setDevicePixelRatio(layout.scale);
    return image;
}

void addQuantised(QByteArray& key, qreal value) {
    const auto quantised = static_cast<qint32>(std::lround(value * 64.0));
    key.append(reinterpret_cast<const char*>(&quantised), sizeof quantised);
}

// Identifies the shadow of this shape, blur, colour and scale wherever the shape stands.
QByteArray shapeKey(const QPainterPath& shape, const Shadow& shadow, qreal scale) {
    const QRectF bounds = shape.boundingRect();
    QByteArray key;
    addQuantised(key, scale);
    addQuantised(key, shadow.radius);
    const QRgb rgba = shadow.color.rgba();
    key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        addQuantised(key, element.type);
        addQuantised(key, element.x - bounds.x());
        addQuantised(key, element.y - bounds.y());
    }
    return key;
}

// Identifies the cached image: the shape as it is kept, its straight middles cut out, so
// rectangles that differ only in the length of their sides share one image.
QByteArray imageKey(const QPainterPath& shape, const Shadow& shadow, const ShadowLayout& layout) {
    const QRectF bounds = shape.boundingRect();
    QByteArray key;
    addQuantised(key, layout.scale);
    addQuantised(key, shadow.radius);
    const QRgb rgba = shadow.color.rgba();
    key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
    for (const Slices* axis : {&layout.across, &layout.down}) {
        addQuantised(key, axis->kept());
        addQuantised(key, axis->cut);
    }
    const auto kept = [&layout](qreal offset, const Slices& axis) {
        const bool beyondCut = axis.stretch > 0 && (offset + layout.pad) * layout.scale >= axis.cut;
        return beyondCut ? offset - axis.stretch / layout.scale : offset;
    };
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        addQuantised(key, element.type);
        addQuantised(key, kept(element.x - bounds.x(), layout.across));
        addQuantised(key, kept(element.y - bounds.y(), layout.down));
    }
    return key;
}

// Working out the cut asks geometric questions of the shape: done once per shape and scale.
QCache<QByteArray, ShadowLayout>& layouts() {
    static QCache<QByteArray, ShadowLayout> known(256);
    return known;
}

const ShadowLayout* layoutFor(const QPainterPath& shape, const Shadow& shadow, qreal scale) {
    const QByteArray key = shapeKey(shape, shadow, scale);
    if (const ShadowLayout* known = layouts().object(key)) {
        return known;
    }
    auto* layout = new ShadowLayout;
    layout->scale = scale;
    layout->pad = std::ceil(1.5 * shadow.radius) + 1;
    const QRectF bounds = shape.boundingRect();
    const qreal corner = cornerSize(shape);
    layout->across =
        slicesFor(static_cast<int>(std::ceil((bounds.width() + 2 * layout->pad) * scale)), corner,
                  shadow, scale, layout->pad);
    layout->down =
        slicesFor(static_cast<int>(std::ceil((bounds.height() + 2 * layout->pad) * scale)), corner,
                  shadow, scale, layout->pad);
    layout->imageKey = imageKey(shape, shadow, *layout);
    layouts().insert(key, layout);
    return layouts().object(key);
}

// Where each run of the full shadow comes from in the cached image: the ends as they are, the
// middle from one pixel of the straight part.
struct Span {
    int source;
    int sourceLength;
    int target;
    int targetLength;
};

std::vector<Span> spans(const Slices& axis) {
    if (axis.stretch == 0) {
        return {{0, axis.full, 0, axis.full}};
    }
    return {{0, axis.cut, 0, axis.cut},
            {axis.cut - 1, 1, axis.cut, axis.stretch},
            {axis.cut, axis.cut, axis.cut + axis.stretch, axis.cut}};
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

    const ShadowLayout* layout = layoutFor(shape, shadow, scale);
    if (!layout) {
        return;
    }
    const QByteArray key = layout->imageKey;
    const qreal pad = layout->pad;
    const Slices across = layout->across;
    const Slices down = layout->down;
    QImage* image = cache().object(key);
    if (!image) {
        ++renders;
        auto* rendered = new QImage(renderShadow(shape, shadow, *layout));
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
    for (const Span& x : spans(across)) {
        for (const Span& y : spans(down)) {
            const QRectF target(origin + QPointF(x.target, y.target) / scale,
                                QSizeF(x.targetLength, y.targetLength) / scale);
            // A stretched part repeats one row or column: filtering it would only cost time.
            const bool stretched =
                x.sourceLength != x.targetLength || y.sourceLength != y.targetLength;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, !stretched);
            painter.drawImage(target, *image,
                              QRectF(x.source, y.source, x.sourceLength, y.sourceLength));
        }
    }
    painter.restore();
}

int ShadowPainter::renderCount() {
    return renders;
}

void ShadowPainter::clearCache() {
    cache().clear();
    layouts().clear();
}

} // namespace tolvo
