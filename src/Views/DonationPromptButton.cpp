#include "Views/DonationPromptButton.h"

#include "Theme/Color.h"
#include "Theme/Radius.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvo {
namespace {

constexpr qreal iconPointSize = 12;
constexpr qreal iconSpacing = 6;

} // namespace

DonationPromptButton::DonationPromptButton(Style style, QWidget* parent)
    : FocusRingButton(parent)
    , m_style(style) {
    setFocusPolicy(Qt::TabFocus);
    setFont(titleFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DonationPromptButton::setLabel(const QString& title, const QString& icon) {
    m_icon = m_style == Style::primary ? icon : QString();
    setText(title);
    updateGeometry();
    update();
}

QFont DonationPromptButton::titleFont() const {
    switch (m_style) {
    case Style::primary:
    case Style::secondary:
        return tolvo::font(13, FontWeight::semibold);
    case Style::tertiary:
        return tolvo::font(12.5, FontWeight::medium);
    }
    return tolvo::font(13);
}

QSizeF DonationPromptButton::titleSize() const {
    const QFontMetricsF metrics(font());
    return {metrics.horizontalAdvance(text()), metrics.height()};
}

qreal DonationPromptButton::iconBox() const {
    return m_icon.isEmpty() ? 0 : SymbolImage::boxSize(iconPointSize);
}

QMarginsF DonationPromptButton::padding() const {
    switch (m_style) {
    case Style::primary:
        return {14, 9, 14, 9};
    case Style::secondary:
        return {12, 9, 12, 9};
    case Style::tertiary:
        return {};
    }
    return {};
}

QSize DonationPromptButton::sizeHint() const {
    const QSizeF title = titleSize();
    const qreal icon = iconBox();
    const qreal labelWidth = icon > 0 ? icon + iconSpacing + title.width() : title.width();
    const qreal labelHeight = std::max(icon, title.height());
    const QMarginsF pad = padding();
    return {static_cast<int>(std::ceil(labelWidth + pad.left() + pad.right())),
            static_cast<int>(std::ceil(labelHeight + pad.top() + pad.bottom()))};
}

void DonationPromptButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();

    // The rings are those of the window's other controls of the same look: the primary
    // action button's on the blue fill, a field's on the secondary, a plain button's on the
    // muted title.
    const bool focusRing = showsFocusRing();
    QColor textColor = Color::textMuted();
    switch (m_style) {
    case Style::primary:
        fillContinuous(painter, bounds, Radius::button, Color::accentBlue());
        if (focusRing)
            strokeInside(painter, bounds, Radius::button, Color::opacity(Color::white(), 0.7), 2);
        textColor = Color::white();
        break;
    case Style::secondary:
        fillContinuous(painter, bounds, Radius::button, Color::fieldFill());
        if (focusRing)
            strokeInside(painter, bounds, Radius::button, Color::fieldStrokeFocus(), 1.5);
        else
            strokeInside(painter, bounds, Radius::button, Color::fieldStroke(), 1);
        textColor = Color::textPrimary();
        break;
    case Style::tertiary:
        if (focusRing)
            strokeInside(painter, bounds, 6, Color::fieldStrokeFocus(), 1.5);
        break;
    }

    // The label is centred in the button as a whole: symbol, gap, title.
    const QSizeF title = titleSize();
    const qreal icon = iconBox();
    const qreal labelWidth = icon > 0 ? icon + iconSpacing + title.width() : title.width();
    qreal x = bounds.center().x() - labelWidth / 2;
    if (icon > 0) {
        const QRectF iconRect(x, bounds.center().y() - icon / 2, icon, icon);
        SymbolImage::paint(painter, m_icon, iconRect, iconPointSize, FontWeight::semibold,
                           textColor);
        x += icon + iconSpacing;
    }
    painter.setFont(font());
    painter.setPen(textColor);
    const qreal baseline =
        bounds.center().y() - title.height() / 2 + QFontMetricsF(font()).ascent();
    painter.drawText(QPointF(x, baseline), text());
}

} // namespace tolvo
