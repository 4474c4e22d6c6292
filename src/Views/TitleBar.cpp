#include "Views/TitleBar.h"

#include "Theme/Color.h"
#include "Toolkit/AssetImage.h"
#include "Toolkit/Font.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tolvo {
namespace {

const QString title = QStringLiteral("Tolvo");

QFont titleFont() {
    return font(18, FontWeight::semibold);
}

} // namespace

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRect TitleBar::imageRect() const {
    return {horizontalPadding, (barHeight - imageSize) / 2, imageSize, imageSize};
}

QRectF TitleBar::titleRect() const {
    const QFontMetricsF metrics(titleFont());
    const qreal width = metrics.horizontalAdvance(title);
    const qreal height = metrics.height();
    return {static_cast<qreal>(horizontalPadding + imageSize + spacing), (barHeight - height) / 2,
            width, height};
}

QSize TitleBar::sizeHint() const {
    return minimumSizeHint();
}

QSize TitleBar::minimumSizeHint() const {
    const int width = static_cast<int>(titleRect().right()) + 1 + horizontalPadding;
    return {width, barHeight};
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(rect());
    painter.fillRect(bar, Color::opacity(Color::appBackgroundTop(), 0.6));

    AssetImage::paint(painter, u"DragonIdle", QRectF(imageRect()));

    painter.setFont(titleFont());
    painter.setPen(Color::textPrimary());
    painter.drawText(titleRect(), Qt::AlignLeft | Qt::AlignVCenter, title);

    // The hairline that separates the bar from the scrolling cards.
    painter.fillRect(QRectF(0, bar.height() - 1, bar.width(), 1),
                     Color::opacity(Color::white(), 0.05));
}

} // namespace tolvo
