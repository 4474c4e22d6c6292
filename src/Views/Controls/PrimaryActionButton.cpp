#include "Views/Controls/PrimaryActionButton.h"

#include "Views/Controls/ControlPainting.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

namespace tolvo {

PrimaryActionButton::PrimaryActionButton(QString title, QString systemImage,
                                         std::function<void()> action, bool disabled,
                                         QWidget* parent)
    : ActionButton(std::move(title), std::move(systemImage), std::move(action),
                   Metrics{16, FontWeight::bold, 17, 52}, parent) {
    setDisabled(disabled);
    refreshShadow();
}

void PrimaryActionButton::refreshShadow() {
    const Shadow rest{Color::opacity(Color::accentBlue(), 0.35), 12, 0, 8};
    const Shadow hovered{Color::opacity(Color::accentBlue(), 0.5), 18, 0, 8};
    const qreal opacity = contentOpacity();
    setShadowTransition(faded(rest, opacity), faded(hovered, opacity), hoverProgress());
}

void PrimaryActionButton::paintEvent(QPaintEvent*) {
    const qreal hover = hoverProgress();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(contentOpacity());
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, Color::accentBlue());
    fill.setColorAt(1, Color::accentBlueDeep());
    paintFieldChrome(painter, QRectF(rect()), Radius::button, fill,
                     Color::opacity(Color::white(), 0.08 + (0.16 - 0.08) * hover));
    paintLabel(painter, Color::white());
    paintFocusRing(painter);
}

} // namespace tolvo
