#include "Toolkit/ScrollIndicator.h"

#include "Theme/Color.h"
#include "Toolkit/ContinuousCorners.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tolvo {

ScrollIndicator::ScrollIndicator(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent) {
    setAttribute(Qt::WA_Hover);
}

QSize ScrollIndicator::sizeHint() const {
    return {thickness, QScrollBar::sizeHint().height()};
}

QRect ScrollIndicator::thumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect slider =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // Inset from the window's edge, so the thumb reads as an indicator, not a bar.
    return {2, slider.top(), width() - 4, slider.height()};
}

void ScrollIndicator::paintEvent(QPaintEvent*) {
    if (maximum() <= minimum())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF thumb(thumbRect());
    fillContinuous(painter, thumb, thumb.width() / 2,
                   Color::opacity(Color::white(), m_hovering || isSliderDown() ? 0.35 : 0.2));
}

void ScrollIndicator::enterEvent(QEnterEvent* event) {
    QScrollBar::enterEvent(event);
    if (!m_hovering) {
        m_hovering = true;
        update();
    }
}

void ScrollIndicator::leaveEvent(QEvent* event) {
    QScrollBar::leaveEvent(event);
    if (m_hovering) {
        m_hovering = false;
        update();
    }
}

} // namespace tolvo
