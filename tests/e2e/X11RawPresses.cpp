#include "X11RawPresses.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <stdexcept>

namespace tolvo {

X11RawPresses::X11RawPresses(const std::string& displayName) {
    m_display = XOpenDisplay(displayName.c_str());
    if (m_display == nullptr)
        throw std::runtime_error("cannot open test display " + displayName);
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(m_display, "XInputExtension", &opcode, &event, &error) ||
        XIQueryVersion(m_display, &major, &minor) != Success)
        return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    // Master devices only: each press then counts once, not once more for its physical device.
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(m_display, XDefaultRootWindow(m_display), &mask, 1);
    XSync(m_display, False);
    m_opcode = opcode;
}

X11RawPresses::~X11RawPresses() {
    XCloseDisplay(m_display);
}

void X11RawPresses::readPending() {
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        XGenericEventCookie& cookie = event.xcookie;
        if (cookie.type != GenericEvent || cookie.extension != m_opcode ||
            !XGetEventData(m_display, &cookie))
            continue;
        if (cookie.evtype == XI_RawButtonPress)
            ++m_presses;
        XFreeEventData(m_display, &cookie);
    }
}

int X11RawPresses::count() {
    XSync(m_display, False);
    readPending();
    return m_presses;
}

} // namespace tolvo
