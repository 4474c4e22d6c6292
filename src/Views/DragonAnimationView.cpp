#include "Views/DragonAnimationView.h"

#include "Theme/Color.h"
#include "Toolkit/Animation.h"
#include "Toolkit/AssetImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tolvo {

namespace {

constexpr QSize flyingSize(180, 140);
constexpr QSize restingSize(160, 160);
// The tilt is drawn in quarter degrees: finer turns are invisible at this size.
constexpr qreal tiltStepsPerDegree = 4;

const QString flyingName = QStringLiteral("DragonFly");
const QString restingName = QStringLiteral("DragonIdle");

qreal stepDegrees(int tiltStep) {
    return tiltStep / tiltStepsPerDegree;
}

// The transparent border a picture of `pixels` needs to turn by `tiltStep` within itself.
int tiltMargin(QSize pixels, int tiltStep) {
    if (tiltStep == 0) {
        return 0;
    }
    QTransform turn;
    turn.rotate(stepDegrees(tiltStep));
    const QSizeF size(pixels);
    const QRectF turned =
        turn.mapRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    const qreal grow = std::max(turned.width() - size.width(), turned.height() - size.height()) / 2;
    // One more pixel for the smoothed edge.
    return static_cast<int>(std::ceil(grow)) + 1;
}

QSize pixelSize(QSize points, qreal ratio) {
    return {static_cast<int>(std::lround(points.width() * ratio)),
            static_cast<int>(std::lround(points.height() * ratio))};
}

} // namespace

DragonAnimationView::DragonAnimationView(ClickerStatus status, QWidget* parent)
    : QWidget(parent)
    , m_status(status)
    , m_wide(flies(status))
    , m_flight(flies(status) ? 1.0 : 0.0) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Tolvo dragon"));
    m_frames.setInterval(1000 / framesPerSecond);
    connect(&m_frames, &QTimer::timeout, this, &DragonAnimationView::nextFrame);
    m_shown = currentFrame();
}

DragonAnimationView::~DragonAnimationView() = default;

bool DragonAnimationView::flies(ClickerStatus status) {
    return status == ClickerStatus::arming || status == ClickerStatus::delayed ||
           status == ClickerStatus::running;
}

void DragonAnimationView::setStatus(ClickerStatus status) {
    const bool wasFlying = isFlying();
    m_status = status;
    if (isFlying() == wasFlying) {
        return;
    }
    if (isFlying()) {
        // The stack widens at once; it narrows only once the flying dragon has faded out.
        m_wide = true;
    }
    updateGeometry();
    if (!m_appeared) {
        // Nothing on screen to animate yet: appearing decides.
        m_flight.set(isFlying() ? 1 : 0);
        m_wide = isFlying();
        m_shown = currentFrame();
        return;
    }
    m_flight.set(isFlying() ? 1 : 0, Animation::easeInOut(0.35));
    if (isFlying()) {
        startFlying();
    } else {
        stopFlying();
    }
    startFrames();
}

void DragonAnimationView::startFlying() {
    // Three separate swings, out of step: the bob every 2.6 s, drift and tilt every 4.2 s.
    m_offsetY.set(-16, Animation::easeInOut(1.3).repeatForever(true));
    m_offsetX.set(10, Animation::easeInOut(2.1).repeatForever(true));
    m_tilt.set(-4, Animation::easeInOut(2.1).repeatForever(true));
}

void DragonAnimationView::stopFlying() {
    const Animation settle = Animation::easeOut(0.4);
    m_offsetY.set(0, settle);
    m_offsetX.set(0, settle);
    m_tilt.set(0, settle);
}

void DragonAnimationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_shown = currentFrame();
    m_shownArea = drawnArea(m_shown);
    if (m_appeared) {
        return;
    }
    m_appeared = true;
    if (isFlying()) {
        startFlying();
        startFrames();
    }
}

void DragonAnimationView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resized widget is repainted whole; the frames go on from the new place.
    m_shownArea = drawnArea(m_shown);
}

void DragonAnimationView::startFrames() {
    if (!m_frames.isActive()) {
        m_frames.start();
    }
}

bool DragonAnimationView::moves() const {
    return m_offsetY.isMoving() || m_offsetX.isMoving() || m_tilt.isMoving() || m_flight.isMoving();
}

void DragonAnimationView::nextFrame() {
    const Frame frame = currentFrame();
    const bool changed = !looksTheSame(frame, m_shown);
    m_shown = frame;
    if (changed) {
        const QRect area = drawnArea(frame);
        update(m_shownArea.united(area));
        m_shownArea = area;
    }
    const bool wide = isFlying() || frame.flight > 0;
    if (wide != m_wide) {
        // The flying dragon has faded out: the stack narrows to the resting one, and its turned
        // pictures are not needed until the next flight.
        m_wide = wide;
        updateGeometry();
        m_tiltedImages.clear();
    }
    // Once the values have come to rest and their last frame is out, no timer runs.
    if (!moves()) {
        m_frames.stop();
    }
}

DragonAnimationView::Frame DragonAnimationView::currentFrame() const {
    return {m_offsetX.value(), m_offsetY.value(), m_tilt.value(), m_flight.value()};
}

int DragonAnimationView::tiltStep(const Frame& frame) {
    return static_cast<int>(std::lround(frame.tilt * tiltStepsPerDegree));
}

bool DragonAnimationView::looksTheSame(const Frame& a, const Frame& b) const {
    const qreal ratio = devicePixelRatioF();
    return a.flight == b.flight && tiltStep(a) == tiltStep(b) &&
           flyingPixels(a, ratio) == flyingPixels(b, ratio);
}

QSize DragonAnimationView::sizeHint() const {
    const int width = m_wide ? flyingSize.width() : restingSize.width();
    return {width + 2 * overhang, stackHeight + 2 * overhang};
}

QRect DragonAnimationView::stackRect() const {
    return rect().adjusted(overhang, overhang, -overhang, -overhang);
}

QRectF DragonAnimationView::flyingFrame() const {
    QRectF frame(QPointF(0, 0), QSizeF(flyingSize));
    frame.moveCenter(QRectF(stackRect()).center());
    return frame;
}

QRectF DragonAnimationView::restingFrame() const {
    QRectF frame(QPointF(0, 0), QSizeF(restingSize));
    frame.moveCenter(QRectF(stackRect()).center());
    return frame;
}

QRect DragonAnimationView::flyingPixels(const Frame& frame, qreal ratio) const {
    // Moved by whole pixels: a picture copied to a whole-pixel place needs no resampling.
    const QPointF place = (flyingFrame().topLeft() + QPointF(frame.offsetX, frame.offsetY)) * ratio;
    const QSize pixels = pixelSize(flyingSize, ratio);
    const int margin = tiltMargin(pixels, tiltStep(frame));
    return QRect(QPoint(static_cast<int>(std::lround(place.x())),
                        static_cast<int>(std::lround(place.y()))),
                 pixels)
        .adjusted(-margin, -margin, margin, margin);
}

QRect DragonAnimationView::drawnArea(const Frame& frame) const {
    QRect area;
    if (frame.flight < 1) {
        area = restingFrame().toAlignedRect();
    }
    if (frame.flight > 0) {
        const qreal ratio = devicePixelRatioF();
        const QRect pixels = flyingPixels(frame, ratio);
        area |= QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio)
                    .toAlignedRect();
    }
    return area;
}

const QImage& DragonAnimationView::image(bool flying, qreal ratio) {
    QImage& cached = flying ? m_flyingImage : m_restingImage;
    if (cached.isNull() || cached.devicePixelRatio() != ratio) {
        cached = AssetImage::image(flying ? flyingName : restingName,
                                   flying ? flyingSize : restingSize, ratio);
    }
    return cached;
}

const QImage& DragonAnimationView::tiltedImage(int tiltStep, qreal ratio) {
    const QImage& upright = image(true, ratio);
    if (tiltStep == 0) {
        return upright;
    }
    if (!m_tiltedImages.empty() && m_tiltedImages.begin()->second.devicePixelRatio() != ratio) {
        m_tiltedImages.clear();
    }
    QImage& cached = m_tiltedImages[tiltStep];
    if (!cached.isNull()) {
        return cached;
    }
    const int margin = tiltMargin(upright.size(), tiltStep);
    cached =
        QImage(upright.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    cached.fill(Qt::transparent);
    QImage source = upright;
    source.setDevicePixelRatio(1);
    {
        // Turned about its own centre, in pixels.
        QPainter painter(&cached);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(QPointF(cached.size().width(), cached.size().height()) / 2);
        painter.rotate(stepDegrees(tiltStep));
        painter.translate(-QPointF(source.width(), source.height()) / 2);
        painter.drawImage(QPointF(0, 0), source);
    }
    cached.setDevicePixelRatio(ratio);
    return cached;
}

void DragonAnimationView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Color::cardFill());
    // The scale the painter really draws at (a screen's ratio, or a render into a 2x image,
    // which the widget's own ratio does not know of), so the picture is never blown up.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = std::max<qreal>(1, std::hypot(device.m11(), device.m12()));

    if (m_shown.flight < 1) {
        painter.setOpacity(1 - m_shown.flight);
        painter.drawImage(restingFrame(), image(false, ratio));
    }
    if (m_shown.flight > 0) {
        const QRect pixels = flyingPixels(m_shown, ratio);
        painter.setOpacity(m_shown.flight);
        painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio),
                          tiltedImage(tiltStep(m_shown), ratio));
    }
}

} // namespace tolvo
