#include "Views/Controls/SegmentedToggleSegment.h"

#include "Views/Controls/ClickOnReturn.h"
#include "Views/Controls/ControlPainting.h"
#include "Views/Controls/RadioAccessibility.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr int segmentMinimumHeight = 38;

QFont labelFont() {
    return tolvo::font(14, FontWeight::semibold);
}

} // namespace

SegmentedToggleSegment::SegmentedToggleSegment(QString label, std::function<qreal()> selectedAmount,
                                               QWidget* parent)
    : FocusRingButton(parent)
    , m_selectedAmount(std::move(selectedAmount)) {
    // Before anything that makes Qt build the accessible interface, which it then keeps.
    presentAsRadioButton(this);
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // Both halves share the row equally whatever their texts.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void SegmentedToggleSegment::setSelected(bool selected) {
    // The look follows the toggle's animated amount, which repaints the segments as it moves;
    // the checked state, for assistive technology, repaints only when it changes.
    setChecked(selected);
}

void SegmentedToggleSegment::nextCheckState() {
    // The toggle decides what is selected.
}

QSize SegmentedToggleSegment::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 24,
            std::max(segmentMinimumHeight, static_cast<int>(std::ceil(metrics.height())))};
}

QSize SegmentedToggleSegment::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void SegmentedToggleSegment::keyPressEvent(QKeyEvent* event) {
    if (!clickOnReturn(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void SegmentedToggleSegment::paintEvent(QPaintEvent*) {
    const qreal amount = m_selectedAmount();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(rect());
    paintFieldChrome(painter, shape, Radius::button,
                     Color::mix(Color::fieldFill(), Color::accentBlueSoft(), amount),
                     Color::mix(Color::fieldStroke(), Color::accentBlueBorder(), amount));
    if (showsFocusRing())
        paintFieldChrome(painter, shape.adjusted(1, 1, -1, -1), Radius::button - 1, Qt::NoBrush,
                         Color::fieldStrokeFocus(), 1.5);
    painter.setPen(Color::mix(Color::textSecondary(), Color::accentBlue(), amount));
    painter.setFont(labelFont());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace tolvo
