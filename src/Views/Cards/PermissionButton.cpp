#include "Views/Cards/PermissionButton.h"

#include "Theme/Color.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"
#include "Views/Controls/ClickOnReturn.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvo {

namespace {

constexpr qreal labelSize = 12;
constexpr FontWeight labelWeight = FontWeight::semibold;
constexpr qreal labelSpacing = 6;
// A plain button's own pressed look: the label dims while held.
constexpr qreal pressedOpacity = 0.6;

const QString symbolName = QStringLiteral("exclamationmark.shield.fill");

} // namespace

PermissionButton::PermissionButton(QWidget* parent)
    : FocusRingButton(parent) {
    setText(tr("Grant Accessibility Permission"));
    setAccessibleName(text());
    setFont(tolvo::font(labelSize, labelWeight));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PermissionButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    // The symbol has no font of its own: it takes the label's size.
    const qreal symbol = SymbolImage::boxSize(labelSize);
    const qreal width = symbol + labelSpacing + metrics.horizontalAdvance(text());
    const qreal height = std::max(symbol, metrics.height());
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void PermissionButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnReturn(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void PermissionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (isDown()) {
        painter.setOpacity(pressedOpacity);
    }
    const qreal symbol = SymbolImage::boxSize(labelSize);
    const QRectF symbolBox(0, (height() - symbol) / 2.0, symbol, symbol);
    SymbolImage::paint(painter, symbolName, symbolBox, labelSize, labelWeight,
                       Color::statusError());
    painter.setPen(Color::statusError());
    const QRectF textBox(symbolBox.right() + labelSpacing, 0, width() - symbol - labelSpacing,
                         height());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (showsFocusRing()) {
        painter.setOpacity(1);
        strokeInside(painter, QRectF(rect()), 6, Color::fieldStrokeFocus(), 1.5);
    }
}

} // namespace tolvo
