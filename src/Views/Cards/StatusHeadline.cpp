#include "Views/Cards/StatusHeadline.h"

#include "Theme/Color.h"
#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Toolkit/Font.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvo {

namespace {

QFont headlineFont() {
    return font(26, FontWeight::bold, FontDesign::rounded);
}

} // namespace

StatusHeadline::StatusHeadline(QString text, QWidget* parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_progress(new AnimatedValue(
          this, [this] { update(); }, 1)) {
    setFont(headlineFont());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(m_text);
}

StatusHeadline::~StatusHeadline() = default;

void StatusHeadline::setText(const QString& text) {
    if (text == m_text) {
        return;
    }
    // A change in the middle of a fade starts from what is on screen now: the text nearer full
    // opacity.
    m_previous = m_progress->value() >= 0.5 ? m_text : m_previous;
    m_text = text;
    setAccessibleName(m_text);
    updateGeometry();
    if (isVisible()) {
        m_progress->set(0);
        m_progress->set(1, Animation::easeInOut(0.15));
    } else {
        m_progress->set(1);
    }
    update();
}

bool StatusHeadline::isAnimating() const {
    return m_progress->isAnimating();
}

QSize StatusHeadline::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))),
            static_cast<int>(std::ceil(metrics.height()))};
}

QSize StatusHeadline::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void StatusHeadline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Color::textPrimary());
    const QRectF box(rect());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const qreal progress = m_progress->value();
    if (progress < 1 && !m_previous.isEmpty()) {
        painter.setOpacity(1 - progress);
        painter.drawText(box, flags, m_previous);
    }
    painter.setOpacity(progress);
    painter.drawText(box, flags, m_text);
}

} // namespace tolvo
