#include "Views/Controls/NumberFieldUpdateButton.h"

#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tolvo {

namespace {

constexpr qreal labelSize = 11;
// The compact button: as tall as the full one, just wide enough for its tick.
constexpr int compactWidth = 16;
constexpr qreal tickSize = 10;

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
    m_badge.setShown(shown);
}

void NumberFieldUpdateButton::setCompact(bool compact) {
    m_badge.setCompact(compact, label());
}

QSize NumberFieldUpdateButton::fullSize() {
    const QFontMetricsF metrics(tolvo::font(labelSize, FontWeight::semibold));
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(label()))) + 20,
            static_cast<int>(std::ceil(metrics.height())) + 8};
}

QSize NumberFieldUpdateButton::compactSize() {
    return {compactWidth, fullSize().height()};
}

QSize NumberFieldUpdateButton::sizeHint() const {
    return m_badge.isCompact() ? compactSize() : fullSize();
}

void NumberFieldUpdateButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFieldChrome(painter, QRectF(rect()), 6, Color::accentBlue(), Color::clear(), 0);
    if (hasFocus())
        paintFieldChrome(painter, QRectF(rect()), 6, Qt::NoBrush,
                         Color::opacity(Color::white(), 0.6), 1);
    if (m_badge.isCompact()) {
        const qreal side = SymbolImage::boxSize(tickSize);
        const QRectF tick((width() - side) / 2, (height() - side) / 2, side, side);
        SymbolImage::paint(painter, u"checkmark", tick, tickSize, FontWeight::bold, Color::white());
        return;
    }
    painter.setPen(Qt::white);
    painter.setFont(tolvo::font(labelSize, FontWeight::semibold));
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
