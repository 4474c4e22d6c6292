#include "Views/Controls/SecondaryActionButton.h"

#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Views/Controls/ControlPainting.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

namespace tolvo {

namespace {

constexpr double activeSeconds = 0.2;

} // namespace

SecondaryActionButton::SecondaryActionButton(QString title, QString systemImage,
                                             std::function<void()> action, bool disabled,
                                             bool active, QWidget* parent)
    : ActionButton(std::move(title), std::move(systemImage), std::move(action),
                   Metrics{15, FontWeight::semibold, 16, 46}, parent)
    , m_active(active) {
    m_activeProgress = new AnimatedValue(
        this,
        [this] {
            refreshShadow();
            update();
        },
        active ? 1 : 0);
    setDisabled(disabled);
    m_activeOpacity = targetOpacity();
    refreshShadow();
}

void SecondaryActionButton::setState(bool disabled, bool active) {
    if (active == m_active) {
        setDisabled(disabled);
        return;
    }
    // Everything that changes with `active` animates with it, the opacity included.
    m_active = active;
    if (!active)
        m_activeOpacity = contentOpacity();
    setDisabledAnimated(disabled, activeSeconds);
    if (active)
        m_activeOpacity = targetOpacity();
    m_activeProgress->set(active ? 1 : 0, Animation::easeInOut(activeSeconds));
}

void SecondaryActionButton::refreshShadow() {
    const Shadow rest{Color::opacity(Color::statusError(), 0.35), 12, 0, 8};
    const Shadow hovered{Color::opacity(Color::statusError(), 0.5), 18, 0, 8};
    const qreal hover = hoverProgress();
    const qreal active = m_activeProgress->value();
    if (active >= 1) {
        const qreal opacity = contentOpacity();
        setShadowTransition(faded(rest, opacity), faded(hovered, opacity), hover);
        return;
    }
    // Coming or going with `active`: the red glow fades in or out from no shadow, at the
    // opacity the button has while active, so the animation reuses one cached shadow.
    const Shadow glow = faded(hover >= 0.5 ? hovered : rest, m_activeOpacity);
    setShadowTransition(Shadow{Color::clear(), 0, 0, 0}, glow, active);
}

void SecondaryActionButton::paintEvent(QPaintEvent*) {
    const qreal hover = hoverProgress();
    const qreal active = m_activeProgress->value();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(contentOpacity());
    const QRectF shape(rect());
    // The quiet fill (lighter while hovered) cross-fades into the red gradient.
    const QColor quiet = Color::mix(Color::fieldFill(), Color::cardFillHover(), hover);
    if (active < 1)
        paintFieldChrome(painter, shape, Radius::button, Color::opacity(quiet, 1 - active),
                         Color::clear(), 0);
    if (active > 0) {
        QLinearGradient red(0, 0, 0, height());
        red.setColorAt(0, Color::opacity(Color::statusError(), active));
        red.setColorAt(1, Color::opacity(Color::statusError(), 0.78 * active));
        paintFieldChrome(painter, shape, Radius::button, red, Color::clear(), 0);
    }
    const QColor activeBorder = Color::opacity(Color::white(), 0.08 + (0.16 - 0.08) * hover);
    paintFieldChrome(painter, shape, Radius::button, Qt::NoBrush,
                     Color::mix(Color::cardStrokeStrong(), activeBorder, active));
    paintLabel(painter, Color::textPrimary());
    paintFocusRing(painter);
}

} // namespace tolvo
