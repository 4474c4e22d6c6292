#include "Views/Controls/HotkeyRecorderField.h"

#include "Views/Controls/ClickOnReturn.h"
#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace tolvo {

HotkeyRecorderField::HotkeyRecorderField(QWidget* parent)
    : FocusRingButton(parent) {
    setAccessibleName(tr("Start/stop shortcut"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HotkeyRecorderField::setLook(const QString& text, bool isShortcut, bool recording) {
    setText(text);
    setAccessibleDescription(text);
    m_isShortcut = isShortcut;
    m_recording = recording;
    updateGeometry();
    update();
}

QFont HotkeyRecorderField::textFont() const {
    return m_isShortcut ? tolvo::font(14, FontWeight::semibold, FontDesign::rounded)
                        : tolvo::font(14, FontWeight::medium);
}

QSize HotkeyRecorderField::sizeHint() const {
    const QFontMetricsF metrics(textFont());
    return {static_cast<int>(std::ceil(12 + metrics.horizontalAdvance(text()) + 8 + 4 + 12)),
            static_cast<int>(std::ceil(9 + metrics.height() + 9))};
}

QSize HotkeyRecorderField::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void HotkeyRecorderField::keyPressEvent(QKeyEvent* event) {
    if (!clickOnReturn(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

void HotkeyRecorderField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focusRing = m_recording || (showsFocusRing());
    paintFieldChrome(painter, QRectF(rect()), Radius::field, Color::fieldFill(),
                     focusRing ? Color::fieldStrokeFocus() : Color::fieldStroke());
    painter.setPen(m_isShortcut ? Color::textPrimary() : Color::textMuted());
    painter.setFont(textFont());
    const QRectF content = QRectF(rect()).adjusted(12, 9, -12 - 8 - 4, -9);
    const QString shown =
        QFontMetricsF(textFont()).elidedText(text(), Qt::ElideRight, content.width());
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace tolvo
