#include "Platform/X11/X11MouseEventServices.h"

#include "Platform/X11/X11Connection.h"
#include "Platform/X11/X11PointerQuery.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cmath>

namespace tolvo {

namespace {

struct ButtonAction {
    unsigned int button;
    bool press;
};

std::optional<ButtonAction> xButtonFor(const MouseEvent& event) {
    switch (event.type) {
    case MouseEventType::leftMouseDown:
        return ButtonAction{Button1, true};
    case MouseEventType::leftMouseUp:
        return ButtonAction{Button1, false};
    case MouseEventType::rightMouseDown:
        return ButtonAction{Button3, true};
    case MouseEventType::rightMouseUp:
        return ButtonAction{Button3, false};
    case MouseEventType::otherMouseDown:
    case MouseEventType::otherMouseUp:
        // Only the centre button is ever posted among the "other" buttons.
        if (event.button != 2) {
            return std::nullopt;
        }
        return ButtonAction{Button2, event.type == MouseEventType::otherMouseDown};
    }
    return std::nullopt;
}

} // namespace

X11MouseEventServices::X11MouseEventServices(std::string displayName)
    : m_displayName(std::move(displayName)) {}

X11MouseEventServices::~X11MouseEventServices() = default;

X11Connection* X11MouseEventServices::connection() {
    if (!m_opened) {
        // Tried once: a display that was not there is not retried on every click.
        m_opened = true;
        m_connection = X11Connection::open(m_displayName);
    }
    if (!m_connection || m_connection->lost()) {
        return nullptr;
    }
    return m_connection.get();
}

std::optional<Point> X11MouseEventServices::currentEventLocation() {
    X11Connection* c = connection();
    if (c == nullptr) {
        return std::nullopt;
    }
    return queryPointer(c->display());
}

std::optional<MouseEvent> X11MouseEventServices::createMouseEvent(MouseEventType type,
                                                                  Point location,
                                                                  MouseButtonNumber button) {
    if (connection() == nullptr) {
        return std::nullopt;
    }
    return MouseEvent{type, location, button};
}

void X11MouseEventServices::postToHidEventTap(const MouseEvent& event) {
    X11Connection* c = connection();
    const std::optional<ButtonAction> xEvent = xButtonFor(event);
    if (c == nullptr || !xEvent) {
        return;
    }
    Display* display = c->display();
    XTestFakeMotionEvent(display, XDefaultScreen(display),
                         static_cast<int>(std::lround(event.location.x)),
                         static_cast<int>(std::lround(event.location.y)), CurrentTime);
    XTestFakeButtonEvent(display, xEvent->button, xEvent->press ? True : False, CurrentTime);
}

void X11MouseEventServices::flushPosted() {
    if (X11Connection* c = connection())
        XFlush(c->display());
}

} // namespace tolvo
