#include "Views/Cards/SummaryRow.h"

#include "Theme/Color.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr qreal symbolPointSize = 13;
constexpr FontWeight symbolWeight = FontWeight::semibold;
// Every row's symbol column is this wide, so the titles line up whatever the glyph.
constexpr qreal symbolColumn = 18;
constexpr qreal columnSpacing = 10;
constexpr qreal lineSpacing = 2;

QFont titleFont() {
    return font(12.5, FontWeight::medium);
}

QFont valueFont() {
    return font(14, FontWeight::semibold);
}

qreal textLeft() {
    return symbolColumn + columnSpacing;
}

} // namespace

SummaryRow::SummaryRow(QString icon, QString title, QWidget* parent)
    : QWidget(parent)
    , m_icon(std::move(icon))
    , m_title(std::move(title)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_title);
}

void SummaryRow::setValue(const QString& value) {
    if (value == m_value) {
        return;
    }
    m_value = value;
    setAccessibleDescription(m_value);
    updateGeometry();
    update();
}

QSize SummaryRow::sizeHint() const {
    const QFontMetricsF title(titleFont());
    const QFontMetricsF value(valueFont());
    const qreal texts =
        std::max(title.horizontalAdvance(m_title), value.horizontalAdvance(m_value));
    const qreal height = std::max(SymbolImage::boxSize(symbolPointSize),
                                  title.height() + lineSpacing + value.height());
    return {static_cast<int>(std::ceil(textLeft() + texts)), static_cast<int>(std::ceil(height))};
}

QSize SummaryRow::minimumSizeHint() const {
    // Narrower than its texts it elides them rather than widen the column.
    return {static_cast<int>(std::ceil(textLeft())), sizeHint().height()};
}

void SummaryRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Top aligned: the symbol's box starts level with the title.
    const qreal box = SymbolImage::boxSize(symbolPointSize);
    const QRectF symbol((symbolColumn - box) / 2.0, 0, box, box);
    SymbolImage::paint(painter, m_icon, symbol, symbolPointSize, symbolWeight,
                       Color::textSecondary());

    const qreal left = textLeft();
    const qreal available = std::max<qreal>(0, width() - left);
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF valueMetrics(valueFont());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

    painter.setFont(titleFont());
    painter.setPen(Color::textSecondary());
    painter.drawText(QRectF(left, 0, available, titleMetrics.height()), flags,
                     titleMetrics.elidedText(m_title, Qt::ElideRight, available));

    painter.setFont(valueFont());
    painter.setPen(Color::textPrimary());
    const qreal valueTop = titleMetrics.height() + lineSpacing;
    painter.drawText(QRectF(left, valueTop, available, valueMetrics.height()), flags,
                     valueMetrics.elidedText(m_value, Qt::ElideRight, available));
}

} // namespace tolvo
