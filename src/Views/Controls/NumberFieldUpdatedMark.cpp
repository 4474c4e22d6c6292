#include "Views/Controls/NumberFieldUpdatedMark.h"

#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tolvo {

namespace {

constexpr int markSize = 11;
constexpr qreal gap = 3;
const QString symbolName = QStringLiteral("checkmark.circle.fill");

QString label() {
    return NumberFieldUpdatedMark::tr("Updated");
}

} // namespace

NumberFieldUpdatedMark::NumberFieldUpdatedMark(QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(label());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void NumberFieldUpdatedMark::setShown(bool shown) {
    m_badge.setShown(shown);
}

void NumberFieldUpdatedMark::setCompact(bool compact) {
    m_badge.setCompact(compact, label());
}

QSize NumberFieldUpdatedMark::fullSize() {
    const QFontMetricsF metrics(tolvo::font(markSize, FontWeight::semibold));
    const QSizeF symbol = symbolSize(symbolName, markSize, FontWeight::semibold);
    return {static_cast<int>(std::ceil(symbol.width() + gap + metrics.horizontalAdvance(label()))),
            static_cast<int>(std::ceil(std::max(symbol.height(), metrics.height())))};
}

QSize NumberFieldUpdatedMark::compactSize() {
    const QSizeF symbol = symbolSize(symbolName, markSize, FontWeight::semibold);
    return {static_cast<int>(std::ceil(symbol.width())), fullSize().height()};
}

QSize NumberFieldUpdatedMark::sizeHint() const {
    return m_badge.isCompact() ? compactSize() : fullSize();
}

void NumberFieldUpdatedMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF symbol = symbolSize(symbolName, markSize, FontWeight::semibold);
    const QRectF symbolBox(0, (height() - symbol.height()) / 2, symbol.width(), symbol.height());
    SymbolImage::paint(painter, symbolName, symbolBox, markSize, FontWeight::semibold,
                       Color::statusRunning());
    if (m_badge.isCompact())
        return;
    painter.setPen(Color::statusRunning());
    painter.setFont(tolvo::font(markSize, FontWeight::semibold));
    painter.drawText(QRectF(symbol.width() + gap, 0, width() - symbol.width() - gap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, label());
}

} // namespace tolvo
