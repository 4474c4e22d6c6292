#include "Theme/SectionHeader.h"

#include "Theme/Color.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr qreal tileSize = 28;
constexpr qreal tileRadius = 8;
constexpr qreal gap = 10;

QFont titleFont() {
    return font(17, FontWeight::semibold);
}

} // namespace

SectionHeader::SectionHeader(QString icon, QString title, QColor iconColor, QWidget* parent)
    : QWidget(parent)
    , m_icon(std::move(icon))
    , m_title(std::move(title))
    , m_iconColor(iconColor.isValid() ? iconColor : Color::accentBlue()) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_title);
}

void SectionHeader::setIconColor(const QColor& color) {
    const QColor next = color.isValid() ? color : Color::accentBlue();
    if (next != m_iconColor) {
        m_iconColor = next;
        update();
    }
}

QSize SectionHeader::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    const qreal width = tileSize + gap + metrics.horizontalAdvance(m_title);
    const qreal height = std::max(tileSize, metrics.height());
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize SectionHeader::minimumSizeHint() const {
    return sizeHint();
}

void SectionHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF tile(0, (height() - tileSize) / 2.0, tileSize, tileSize);
    fillContinuous(painter, tile, tileRadius, Color::opacity(m_iconColor, 0.14));
    SymbolImage::paint(painter, m_icon, tile, 16, FontWeight::semibold, m_iconColor);

    painter.setFont(titleFont());
    painter.setPen(Color::textPrimary());
    const QRectF text(tile.right() + gap, 0, width() - tile.right() - gap, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
}

} // namespace tolvo
