#include "Toolkit/HoverTracker.h"

#include <QEvent>

namespace tolvo {

HoverTracker::HoverTracker(QWidget* target, Callback onHover)
    : QObject(target)
    , m_onHover(std::move(onHover)) {
    target->setAttribute(Qt::WA_Hover);
    target->installEventFilter(this);
}

bool HoverTracker::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
        report(true);
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
    case QEvent::Hide:
        report(false);
        break;
    default:
        break;
    }
    return false;
}

void HoverTracker::report(bool hovering) {
    if (hovering == m_hovering) {
        return;
    }
    m_hovering = hovering;
    if (m_onHover) {
        m_onHover(hovering);
    }
}

} // namespace tolvo
