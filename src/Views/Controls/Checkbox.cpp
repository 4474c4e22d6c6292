#include "Views/Controls/Checkbox.h"

#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr double toggleSeconds = 0.12;
constexpr qreal boxSide = 18;
constexpr qreal boxRadius = 5;
constexpr qreal spacing = 10;

QFont labelFont() {
    return tolvo::font(14, FontWeight::medium);
}

} // namespace

Checkbox::Checkbox(Binding<bool> isOn, QString label, QWidget* parent)
    : FocusRingButton(parent)
    , m_isOn(std::move(isOn)) {
    setText(label);
    setAccessibleName(label);
    // Checkable, so assistive technology announces a check box with its state.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_animatedTo = m_isOn.get();
    m_fill = new AnimatedValue(
        this, [this] { update(); }, m_animatedTo ? 1 : 0);
    setChecked(m_animatedTo);
}

void Checkbox::refresh() {
    const bool on = m_isOn.get();
    // A flag changed elsewhere shows at once; the box repaints only when its look changes.
    if (on != m_animatedTo) {
        m_animatedTo = on;
        m_fill->set(on ? 1 : 0);
    }
    if (isChecked() != on)
        setChecked(on);
}

void Checkbox::nextCheckState() {
    // One write per click, of the negation of what the binding reports; what is stored is
    // the setter's business, so the box then shows what the binding reads back.
    m_isOn.set(!m_isOn.get());
    const bool on = m_isOn.get();
    m_animatedTo = on;
    m_fill->set(on ? 1 : 0, Animation::easeInOut(toggleSeconds));
    setChecked(on);
}

void Checkbox::checkStateSet() {
    update();
}

QSize Checkbox::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    return {static_cast<int>(std::ceil(boxSide + spacing + metrics.horizontalAdvance(text()))),
            static_cast<int>(std::ceil(std::max(boxSide, metrics.height())))};
}

QSize Checkbox::minimumSizeHint() const {
    return sizeHint();
}

void Checkbox::paintEvent(QPaintEvent*) {
    const bool on = m_isOn.get();
    // A flag changed elsewhere, not by a click here, shows at once.
    if (on != m_animatedTo) {
        m_animatedTo = on;
        m_fill->set(on ? 1 : 0);
    }
    const qreal progress = m_fill->value();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, (height() - boxSide) / 2, boxSide, boxSide);
    paintFieldChrome(painter, box, boxRadius,
                     Color::mix(Color::fieldFill(), Color::accentBlue(), progress),
                     Color::fieldStroke());
    if (progress > 0) {
        painter.save();
        painter.setOpacity(progress);
        SymbolImage::paint(painter, u"checkmark", box, 10, FontWeight::bold, Color::white());
        painter.restore();
    }
    if (showsFocusRing())
        paintFieldChrome(painter, box.adjusted(-2, -2, 2, 2), boxRadius + 2, Qt::NoBrush,
                         Color::fieldStrokeFocus(), 1.5);

    painter.setPen(Color::textPrimary());
    painter.setFont(labelFont());
    painter.drawText(QRectF(boxSide + spacing, 0, width() - boxSide - spacing, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace tolvo
