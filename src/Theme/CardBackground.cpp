#include "Theme/CardBackground.h"

#include "Theme/Color.h"
#include "Theme/Radius.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/DropShadow.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tolvo {

namespace {

Shadow cardShadow() {
    return Shadow{Color::opacity(Color::black(), 0.35), 18, 0, 12};
}

} // namespace

CardBackground::CardBackground(qreal padding, QWidget* parent)
    : QWidget(parent)
    , m_padding(padding)
    , m_shadow(new DropShadow(this, cardShadow(), [](const QRectF& rect) {
        return continuousRoundedRect(rect, Radius::card);
    })) {
    setPadding(padding);
}

CardBackground::~CardBackground() = default;

void CardBackground::setPadding(qreal padding) {
    m_padding = padding;
    const int margin = static_cast<int>(std::lround(padding));
    setContentsMargins(margin, margin, margin, margin);
}

void CardBackground::paintChrome(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    fillContinuous(painter, rect, Radius::card, Color::cardFill());
    strokeInside(painter, rect, Radius::card, Color::cardStroke(), 1);
    painter.restore();
}

void CardBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChrome(painter, QRectF(rect()));
}

CardBackground* cardBackground(QWidget* content, qreal padding) {
    auto* card = new CardBackground(padding, content->parentWidget());
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
    return card;
}

} // namespace tolvo
