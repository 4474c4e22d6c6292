#include "Views/Controls/RadioButton.h"

#include "Toolkit/ContinuousCorners.h"
#include "Views/Controls/ControlPainting.h"
#include "Views/Controls/RadioAccessibility.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr qreal markerSide = 18;
constexpr qreal spacing = 10;

QFont labelFont() {
    return tolvo::font(14, FontWeight::medium);
}

} // namespace

RadioButton::RadioButton(bool isSelected, QString label, std::function<void()> action,
                         QWidget* parent)
    : FocusRingButton(parent)
    , m_action(std::move(action))
    , m_isSelected(isSelected) {
    // Before anything that makes Qt build the accessible interface, which it then keeps.
    presentAsRadioButton(this);
    setText(label);
    setAccessibleName(label);
    // The checked state only mirrors what the caller selects, for assistive technology.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setChecked(isSelected);
    // Runs on the selected button too; the toolkit's own exclusive logic would skip it.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
        setSelected(m_isSelected);
    });
}

void RadioButton::setSelected(bool selected) {
    if (selected == m_isSelected)
        return;
    m_isSelected = selected;
    setChecked(selected);
    update();
}

void RadioButton::nextCheckState() {
    // The look follows only what the caller selects, never the click itself.
}

QSize RadioButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    return {static_cast<int>(std::ceil(markerSide + spacing + metrics.horizontalAdvance(text()))),
            static_cast<int>(std::ceil(std::max(markerSide, metrics.height())))};
}

QSize RadioButton::minimumSizeHint() const {
    return sizeHint();
}

void RadioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF marker(0, (height() - markerSide) / 2, markerSide, markerSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Color::fieldFill());
    painter.drawEllipse(marker);
    if (m_isSelected)
        strokeCircleInside(painter, marker, Color::accentBlue(), 5);
    else
        strokeCircleInside(painter, marker, Color::fieldStroke(), 1.5);
    if (showsFocusRing())
        strokeCircleInside(painter, marker.adjusted(-2, -2, 2, 2), Color::fieldStrokeFocus(), 1.5);

    painter.setPen(Color::textPrimary());
    painter.setFont(labelFont());
    painter.drawText(QRectF(markerSide + spacing, 0, width() - markerSide - spacing, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace tolvo
