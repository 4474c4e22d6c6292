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

QSizeF partSize(const FooterButton::Part& part) {
    if (part.isSymbol)
        return symbolSize(part.value, part.size, part.weight);
    const QFontMetricsF metrics(font(part.size, part.weight));
    return {metrics.horizontalAdvance(part.value), metrics.height()};
}

QSizeF contentSize(const FooterButton::Parts& parts, qreal spacing) {
    qreal width = 0;
    qreal height = 0;
    for (const FooterButton::Part& part : parts) {
        const QSizeF size = partSize(part);
        width += size.width();
        height = std::max(height, size.height());
    }
    if (!parts.empty())
        width += spacing * static_cast<qreal>(parts.size() - 1);
    return {width, height};
}

} // namespace

FooterButton::FooterButton(Parts parts, qreal spacing, QColor color, QWidget* parent)
    : FocusRingButton(parent)
    , m_parts(std::move(parts))
    , m_spacing(spacing)
    , m_color(std::move(color)) {
    const QString name = accessibleText(m_parts);
    setText(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString FooterButton::accessibleText(const Parts& parts) {
    QString name;
    for (const Part& part : parts) {
        if (!part.isSymbol)
            name += part.value;
    }
    return name;
}

QSize FooterButton::chipSize(const Parts& parts, qreal spacing) {
    const QSizeF content = contentSize(parts, spacing);
    return {static_cast<int>(std::ceil(content.width() + 2 * horizontalPadding)),
            static_cast<int>(std::ceil(content.height() + 2 * verticalPadding))};
}

void FooterButton::paintChip(QPainter& painter, const QRectF& frame, const Parts& parts,
                             qreal spacing, const QColor& color, bool focusRing) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintFieldChrome(painter, frame, cornerRadius, Color::fieldFill(),
                     focusRing ? Color::fieldStrokeFocus() : Color::fieldStroke());

    // Centred in the frame, each part centred on the row's middle line.
    qreal x = frame.center().x() - contentSize(parts, spacing).width() / 2;
    const qreal middle = frame.center().y();
    for (const Part& part : parts) {
        const QSizeF size = partSize(part);
        const QRectF box(x, middle - size.height() / 2, size.width(), size.height());
        if (part.isSymbol) {
            SymbolImage::paint(painter, part.value, box, part.size, part.weight, color);
        } else {
            painter.setFont(tolvo::font(part.size, part.weight));
            painter.setPen(color);
            painter.drawText(box, Qt::AlignCenter, part.value);
        }
        x += size.width() + spacing;
    }
    painter.restore();
}

QSize FooterButton::sizeHint() const {
    return chipSize(m_parts, m_spacing);
}

void FooterButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChip(painter, QRectF(rect()), m_parts, m_spacing, m_color, showsFocusRing());
}

} // namespace tolvo
