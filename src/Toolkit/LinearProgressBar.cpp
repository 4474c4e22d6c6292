#include "Toolkit/LinearProgressBar.h"

#include "Theme/Color.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr int barHeight = 6;
// The fill's end is redrawn once it has moved by a quarter of a device pixel.
constexpr qreal visibleStepsPerPixel = 4;

} // namespace

LinearProgressBar::LinearProgressBar(QColor tint, QWidget* parent)
    : QWidget(parent)
    , m_tint(std::move(tint)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Progress"));
}

void LinearProgressBar::setProgress(double value, double total) {
    if (value == m_value && total == m_total)
        return;
    const bool wasEmpty = fraction() <= 0;
    m_value = value;
    m_total = total;
    setAccessibleDescription(QStringLiteral("%1 / %2").arg(value).arg(total));
    repaintFill(wasEmpty);
}

// Repaints the stretch between the fill's old and new ends (with the rounded end around each),
// and only once the end has moved by a visible amount: a run of millions of clicks moves it by
// a fraction of a pixel per click.
void LinearProgressBar::repaintFill(bool wasEmpty) {
    const double now = fraction();
    const qreal end = width() * now;
    const qreal step = 1.0 / (visibleStepsPerPixel * devicePixelRatioF());
    if (wasEmpty == (now <= 0) && std::abs(end - m_paintedEnd) < step)
        return;
    const qreal left = std::min(end, m_paintedEnd) - barHeight;
    const qreal right = std::max(end, m_paintedEnd) + barHeight;
    m_paintedEnd = end;
    update(QRectF(left, 0, right - left, height()).toAlignedRect());
}

double LinearProgressBar::fraction() const {
    if (!(m_total > 0) || !std::isfinite(m_total) || std::isnan(m_value))
        return 0;
    return std::clamp(m_value / m_total, 0.0, 1.0);
}

QSize LinearProgressBar::sizeHint() const {
    return {120, barHeight};
}

QSize LinearProgressBar::minimumSizeHint() const {
    return {0, barHeight};
}

void LinearProgressBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_paintedEnd = width() * fraction();
}

void LinearProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track(0, (height() - barHeight) / 2.0, width(), barHeight);
    const qreal radius = barHeight / 2.0;
    painter.setBrush(Color::opacity(Color::white(), 0.1));
    painter.drawRoundedRect(track, radius, radius);
    const double filled = fraction();
    if (filled <= 0)
        return;
    // The fill is clipped to the track so that a short fill keeps the track's rounded end.
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, radius, radius);
    painter.setClipPath(trackPath);
    painter.setBrush(m_tint);
    painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * filled, barHeight),
                            radius, radius);
}

} // namespace tolvo
