#include "Views/Controls/FocusRingButton.h"

#include <QFocusEvent>

namespace tolvo {

FocusRingButton::FocusRingButton(QWidget* parent)
    : QAbstractButton(parent) {}

void FocusRingButton::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void FocusRingButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

} // namespace tolvo
