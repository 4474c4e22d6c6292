#include "Views/Controls/ActionButton.h"

#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/DropShadow.h"
#include "Views/Controls/ClickOnReturn.h"
#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr double hoverSeconds = 0.15;
constexpr qreal disabledOpacity = 0.45;
constexpr qreal labelSpacing = 10;
constexpr qreal horizontalPadding = 16;

} // namespace

ActionButton::ActionButton(QString title, QString systemImage, std::function<void()> action,
                           Metrics metrics, QWidget* parent)
    : QAbstractButton(parent)
    , m_systemImage(std::move(systemImage))
    , m_action(std::move(action))
    , m_metrics(metrics) {
    setText(title);
    setAccessibleName(title);
    // A click takes no keyboard focus: Start disables itself when clicked, and the focus it
    // held would jump on to the window's first control and show its ring there.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });

    m_hover = new AnimatedValue(this, [this] {
        refreshShadow();
        update();
    });
    m_opacity = new AnimatedValue(
        this,
        [this] {
            refreshShadow();
            update();
        },
        1);
    m_shadow = new DropShadow(this, Shadow{Color::clear(), 0, 0, 0}, [](const QRectF& shape) {
        return continuousRoundedRect(shape, Radius::button);
    });
}

ActionButton::~ActionButton() = default;

qreal ActionButton::targetOpacity() const {
    return isEnabled() ? 1.0 : disabledOpacity;
}

void ActionButton::setDisabledAnimated(bool disabled, double seconds) {
    m_opacitySeconds = seconds;
    setEnabled(!disabled);
    m_opacitySeconds = 0;
}

void ActionButton::changeEvent(QEvent* event) {
    // The hover flag is left alone: only the hover callback writes it.
    if (event->type() == QEvent::EnabledChange) {
        if (m_opacitySeconds > 0)
            m_opacity->set(targetOpacity(), Animation::easeInOut(m_opacitySeconds));
        else
            m_opacity->set(targetOpacity());
    }
    QAbstractButton::changeEvent(event);
}

qreal ActionButton::hoverProgress() const {
    return m_hover->value();
}

qreal ActionButton::contentOpacity() const {
    return m_opacity->value();
}

void ActionButton::setHovering(bool hovering) {
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    m_hover->set(hovering ? 1 : 0, Animation::easeInOut(hoverSeconds));
}

void ActionButton::enterEvent(QEnterEvent* event) {
    setHovering(isEnabled());
    QAbstractButton::enterEvent(event);
}

void ActionButton::leaveEvent(QEvent* event) {
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void ActionButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnReturn(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void ActionButton::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = event->reason() == Qt::TabFocusReason ||
                      event->reason() == Qt::BacktabFocusReason ||
                      event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void ActionButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

QSize ActionButton::sizeHint() const {
    const QFontMetricsF metrics(tolvo::font(m_metrics.titleSize, FontWeight::semibold));
    const QSizeF symbol = symbolSize(m_systemImage, m_metrics.symbolSize, m_metrics.symbolWeight);
    const qreal width =
        symbol.width() + labelSpacing + metrics.horizontalAdvance(text()) + 2 * horizontalPadding;
    const qreal height = std::max(
        {symbol.height(), metrics.height() + 8, static_cast<qreal>(m_metrics.minimumHeight)});
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize ActionButton::minimumSizeHint() const {
    return sizeHint();
}

void ActionButton::paintLabel(QPainter& painter, const QColor& color) const {
    const QFont titleFont = tolvo::font(m_metrics.titleSize, FontWeight::semibold);
    const QFontMetricsF metrics(titleFont);
    const QSizeF symbol = symbolSize(m_systemImage, m_metrics.symbolSize, m_metrics.symbolWeight);
    const qreal titleWidth = metrics.horizontalAdvance(text());
    const qreal contentWidth = symbol.width() + labelSpacing + titleWidth;
    const qreal left = (width() - contentWidth) / 2;
    const QRectF symbolBox(left, (height() - symbol.height()) / 2, symbol.width(), symbol.height());
    SymbolImage::paint(painter, m_systemImage, symbolBox, m_metrics.symbolSize,
                       m_metrics.symbolWeight, color);
    painter.save();
    painter.setPen(color);
    painter.setFont(titleFont);
    painter.drawText(QRectF(symbolBox.right() + labelSpacing, 0, titleWidth + 1, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
    painter.restore();
}

void ActionButton::paintFocusRing(QPainter& painter) const {
    if (!hasFocus() || !m_keyboardFocus)
        return;
    paintFieldChrome(painter, QRectF(rect()), Radius::button, Qt::NoBrush,
                     Color::opacity(Color::white(), 0.7), 2);
}

void ActionButton::setShadowTransition(const Shadow& from, const Shadow& to, qreal t) {
    m_shadow->setTransition(from, to, t);
}

Shadow ActionButton::faded(Shadow shadow, qreal opacity) {
    shadow.color = Color::opacity(shadow.color, opacity);
    return shadow;
}

} // namespace tolvo
