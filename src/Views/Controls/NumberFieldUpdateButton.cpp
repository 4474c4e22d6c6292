#include "Views/Controls/NumberFieldUpdateButton.h"

#include "Toolkit/Animation.h"
#include "Toolkit/OpacityTransition.h"
#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tolvo {

namespace {

constexpr double fadeSeconds = 0.18;

QString label() {
    return NumberFieldUpdateButton::tr("Update");
}

} // namespace

NumberFieldUpdateButton::NumberFieldUpdateButton(QWidget* parent)
    : QAbstractButton(parent) {
    setText(label());
    setAccessibleName(label());
    // Return in the text field commits the same way; a click here leaves the focus there.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NumberFieldUpdateButton::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (shown)
        OpacityTransition::show(this, Animation::easeInOut(fadeSeconds));
    else
        OpacityTransition::hide(this, Animation::easeInOut(fadeSeconds));
}

QSize NumberFieldUpdateButton::sizeHint() const {
    const QFontMetricsF metrics(tolvo::font(11, FontWeight::semibold));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(label()))) + 20,
            static_cast<int>(std::ceil(metrics.height())) + 8};
}

void NumberFieldUpdateButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFieldChrome(painter, QRectF(rect()), 6, Color::accentBlue(), Color::clear(), 0);
    if (hasFocus())
        paintFieldChrome(painter, QRectF(rect()), 6, Qt::NoBrush,
                         Color::opacity(Color::white(), 0.6), 1);
    painter.setPen(Qt::white);
    painter.setFont(tolvo::font(11, FontWeight::semibold));
    painter.drawText(rect(), Qt::AlignCenter, label());
}

void NumberFieldUpdateButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace tolvo
