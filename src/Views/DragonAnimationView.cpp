#include "Views/DragonAnimationView.h"

#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Toolkit/AssetImage.h"

#include <QPainter>
#include <QShowEvent>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace tolvo {

namespace {

constexpr QSize flyingSize(180, 140);
constexpr QSize restingSize(160, 160);

const QString flyingName = QStringLiteral("DragonFly");
const QString restingName = QStringLiteral("DragonIdle");

} // namespace

DragonAnimationView::DragonAnimationView(ClickerStatus status, QWidget* parent)
    : QWidget(parent)
    , m_status(status)
    , m_offsetY(new AnimatedValue(this, [this] { update(); }))
    , m_offsetX(new AnimatedValue(this, [this] { update(); }))
    , m_tilt(new AnimatedValue(this, [this] { update(); }))
    , m_flight(new AnimatedValue(
          this, [this] { flightChanged(); }, flies(status) ? 1.0 : 0.0)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Tolvo dragon"));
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
    updateGeometry();
    if (!m_appeared) {
        // Nothing on screen to animate yet: appearing decides.
        m_flight->set(isFlying() ? 1 : 0);
        return;
    }
    m_flight->set(isFlying() ? 1 : 0, Animation::easeInOut(0.35));
    if (isFlying()) {
        startFlying();
    } else {
        stopFlying();
    }
}

void DragonAnimationView::startFlying() {
    // Three separate swings, out of step: the bob every 2.6 s, drift and tilt every 4.2 s.
    m_offsetY->set(-16, Animation::easeInOut(1.3).repeatForever(true));
    m_offsetX->set(10, Animation::easeInOut(2.1).repeatForever(true));
    m_tilt->set(-4, Animation::easeInOut(2.1).repeatForever(true));
}

void DragonAnimationView::stopFlying() {
    const Animation settle = Animation::easeOut(0.4);
    m_offsetY->set(0, settle);
    m_offsetX->set(0, settle);
    m_tilt->set(0, settle);
}

void DragonAnimationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_appeared) {
        return;
    }
    m_appeared = true;
    if (isFlying()) {
        startFlying();
    }
}

void DragonAnimationView::flightChanged() {
    // The stack is as wide as the widest image in it; the flying one leaves it only once faded.
    updateGeometry();
    update();
}

QSize DragonAnimationView::sizeHint() const {
    const bool flyingShown = isFlying() || m_flight->value() > 0;
    const int width = flyingShown ? flyingSize.width() : restingSize.width();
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

qreal DragonAnimationView::offsetX() const {
    return m_offsetX->value();
}

qreal DragonAnimationView::offsetY() const {
    return m_offsetY->value();
}

qreal DragonAnimationView::tilt() const {
    return m_tilt->value();
}

qreal DragonAnimationView::flight() const {
    return m_flight->value();
}

bool DragonAnimationView::isAnimating() const {
    return m_offsetY->isAnimating() || m_offsetX->isAnimating() || m_tilt->isAnimating() ||
           m_flight->isAnimating();
}

const QImage& DragonAnimationView::image(bool flying, qreal ratio) {
    QImage& cached = flying ? m_flyingImage : m_restingImage;
    if (cached.isNull() || cached.devicePixelRatio() != ratio) {
        cached = AssetImage::image(flying ? flyingName : restingName,
                                   flying ? flyingSize : restingSize, ratio);
    }
    return cached;
}

void DragonAnimationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal flight = m_flight->value();
    // The scale the painter really draws at (a screen's ratio, or a render into a 2x image,
    // which the widget's own ratio does not know of), so the picture is never blown up.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = std::max<qreal>(1, std::hypot(device.m11(), device.m12()));

    if (flight < 1) {
        painter.setOpacity(1 - flight);
        painter.drawImage(restingFrame(), image(false, ratio));
    }
    if (flight > 0) {
        // Rotated about its own centre, then moved: the float never turns the offset itself.
        const QRectF frame = flyingFrame();
        painter.save();
        painter.setOpacity(flight);
        painter.translate(frame.center() + QPointF(offsetX(), offsetY()));
        painter.rotate(tilt());
        painter.translate(-frame.center());
        painter.drawImage(frame, image(true, ratio));
        painter.restore();
    }
}

} // namespace tolvo
