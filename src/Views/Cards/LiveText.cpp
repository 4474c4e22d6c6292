#include "Views/Cards/LiveText.h"

#include "Toolkit/Font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace tolvo {

namespace {

// The height no text of a card comes near; only a bound for measuring.
constexpr int measureHeight = 2000;

} // namespace

LiveText::LiveText(const QString& text, qreal pointSize, FontWeight weight, QColor color,
                   QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_color(std::move(color)) {
    setFont(tolvo::font(pointSize, weight));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(m_text);
}

void LiveText::setText(const QString& text) {
    if (text == m_text)
        return;
    const QSize before = wantedSize();
    m_text = text;
    setAccessibleName(m_text);
    if (needsRelayout(before)) {
        m_hintsStale = false;
        updateGeometry();
    } else {
        m_hintsStale = true;
    }
    update();
}

void LiveText::setWordWrap(bool wrap) {
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QSize LiveText::wantedSize() const {
    if (m_wordWrap)
        return {minimumSizeHint().width(), heightForWidth(width())};
    return sizeForWidth(-1);
}

bool LiveText::needsRelayout(QSize before) const {
    // Off screen nothing is laid out yet, and asking costs nothing.
    if (!isVisible())
        return true;
    // Another height for the present width, or a width the text no longer fits in.
    const QSize now = wantedSize();
    return now.height() != before.height() || now.width() > width();
}

int LiveText::flags() const {
    return Qt::AlignLeading | Qt::AlignVCenter | (m_wordWrap ? Qt::TextWordWrap : 0);
}

// As a plain-text label measures itself: the text's bounding box in whole pixels, wrapped at
// `width` (no limit when negative).
QSize LiveText::sizeForWidth(int width) const {
    const QFontMetrics metrics = fontMetrics();
    const int measureFlags = flags() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    int available = width;
    const bool tryWidth = width < 0 && m_wordWrap;
    if (tryWidth)
        available = std::min(metrics.averageCharWidth() * 80, maximumWidth());
    else if (width < 0)
        available = measureHeight;
    QRect box = metrics.boundingRect(0, 0, available, measureHeight, measureFlags, m_text);
    // A wrapped text without a width prefers a shape closer to a paragraph than to one line.
    if (tryWidth && box.height() < 4 * metrics.lineSpacing() && box.width() > available / 2)
        box = metrics.boundingRect(0, 0, available / 2, measureHeight, measureFlags, m_text);
    if (tryWidth && box.height() < 2 * metrics.lineSpacing() && box.width() > available / 4)
        box = metrics.boundingRect(0, 0, available / 4, measureHeight, measureFlags, m_text);
    return box.size().expandedTo(minimumSize());
}

QSize LiveText::sizeHint() const {
    return sizeForWidth(-1);
}

QSize LiveText::minimumSizeHint() const {
    if (!m_wordWrap)
        return sizeHint();
    // The widest word, at the height of one line (or less, for a text shorter than that).
    const int oneLine = sizeForWidth(QWIDGETSIZE_MAX).height();
    return {sizeForWidth(0).width(), std::min(oneLine, sizeHint().height())};
}

bool LiveText::hasHeightForWidth() const {
    return m_wordWrap;
}

int LiveText::heightForWidth(int width) const {
    return sizeForWidth(width).height();
}

void LiveText::resizeEvent(QResizeEvent* event) {
    // A new width may need a height the layout has not been told of.
    if (m_hintsStale && event->size().width() != event->oldSize().width()) {
        m_hintsStale = false;
        updateGeometry();
    }
    QWidget::resizeEvent(event);
}

void LiveText::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(m_color);
    const Qt::Alignment alignment = QStyle::visualAlignment(
        layoutDirection(), Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
    painter.drawText(contentsRect(), int(alignment) | (flags() & Qt::TextWordWrap), m_text);
}

} // namespace tolvo
