#include "Views/Cards/FooterButton.h"

#include "Theme/Color.h"
#include "Toolkit/Font.h"
#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvo {
namespace {

constexpr qreal horizontalPadding = 12;
constexpr qreal verticalPadding = 8;
constexpr qreal cornerRadius = 10;

} // namespace

FooterButton::FooterButton(std::vector<Part> parts, qreal spacing, QColor color, QWidget* parent)
    : QAbstractButton(parent)
    , m_parts(std::move(parts))
    , m_spacing(spacing)
    , m_color(std::move(color)) {
    QString name;
    for (const Part& part : m_parts) {
        if (!part.isSymbol)
            name += part.value;
    }
    setText(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF FooterButton::partSize(const Part& part) const {
    if (part.isSymbol)
        return symbolSize(part.value, part.size, part.weight);
    const QFontMetricsF metrics(tolvo::font(part.size, part.weight));
    return {metrics.horizontalAdvance(part.value), metrics.height()};
}

QSize FooterButton::sizeHint() const {
    qreal width = 0;
    qreal height = 0;
    for (const Part& part : m_parts) {
        const QSizeF size = partSize(part);
        width += size.width();
        height = std::max(height, size.height());
    }
    if (!m_parts.empty())
        width += m_spacing * static_cast<qreal>(m_parts.size() - 1);
    return {static_cast<int>(std::ceil(width + 2 * horizontalPadding)),
            static_cast<int>(std::ceil(height + 2 * verticalPadding))};
}

void FooterButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(rect());
    paintFieldChrome(painter, frame, cornerRadius, Color::fieldFill(), Color::fieldStroke());

    qreal contentWidth = 0;
    for (const Part& part : m_parts)
        contentWidth += partSize(part).width();
    if (!m_parts.empty())
        contentWidth += m_spacing * static_cast<qreal>(m_parts.size() - 1);

    // Centred in the frame, each part centred on the row's middle line.
    qreal x = frame.center().x() - contentWidth / 2;
    const qreal middle = frame.center().y();
    for (const Part& part : m_parts) {
        const QSizeF size = partSize(part);
        const QRectF box(x, middle - size.height() / 2, size.width(), size.height());
        if (part.isSymbol) {
            SymbolImage::paint(painter, part.value, box, part.size, part.weight, m_color);
        } else {
            painter.setFont(tolvo::font(part.size, part.weight));
            painter.setPen(m_color);
            painter.drawText(box, Qt::AlignCenter, part.value);
        }
        x += size.width() + m_spacing;
    }
}

} // namespace tolvo
