#include "Views/Controls/StepperButton.h"

#include "Views/Controls/ControlPainting.h"

#include <QPainter>

#include <utility>

namespace tolvo {

StepperButton::StepperButton(QString systemName, QWidget* parent)
    : QAbstractButton(parent)
    , m_systemName(std::move(systemName)) {
    // Like a spin box's arrows: the text field holds the keyboard focus, the chevrons the mouse.
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(false);
    setFixedSize(16, 11);
}

void StepperButton::setContentOpacity(qreal opacity) {
    if (opacity == m_contentOpacity)
        return;
    m_contentOpacity = opacity;
    update();
}

void StepperButton::setHovering(bool hovering) {
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    update();
}

void StepperButton::enterEvent(QEnterEvent* event) {
    setHovering(isEnabled());
    QAbstractButton::enterEvent(event);
}

void StepperButton::leaveEvent(QEvent* event) {
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void StepperButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_contentOpacity);
    if (m_hovering)
        paintFieldChrome(painter, QRectF(rect()), 3, Color::opacity(Color::white(), 0.06),
                         Color::clear(), 0);
    SymbolImage::paint(painter, m_systemName, QRectF(rect()), 9, FontWeight::bold,
                       Color::textSecondary());
}

} // namespace tolvo
