#include "Platform/X11/X11WindowActivation.h"

#include "Platform/X11/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace tolvo {

namespace {

// Whether a window manager that understands _NET_ACTIVE_WINDOW runs on the screen.
bool windowManagerActivates(Display* display, Window root, Atom activeWindow) {
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &remaining, &data) != Success ||
        data == nullptr)
        return false;
    bool found = false;
    if (format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == activeWindow;
    }
    XFree(data);
    return found;
}

} // namespace

void activateWindowForUser(unsigned long window) {
    const std::unique_ptr<X11Connection> connection = X11Connection::open({});
    if (!connection)
        return;
    Display* display = connection->display();
    const Window root = DefaultRootWindow(display);
    const Atom activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    if (windowManagerActivates(display, root, activeWindow)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = activeWindow;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // a request made for the user, as a pager makes it
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    XSync(display, False);
}

} // namespace tolvo
