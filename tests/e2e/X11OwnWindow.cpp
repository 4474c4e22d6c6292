#include "X11OwnWindow.h"

#include <X11/Xlib.h>

namespace tolvo {

unsigned long mapOwnWindow(Display* display, int x, int y, unsigned int width, unsigned int height,
                           long eventMask) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = eventMask | StructureNotifyMask;
    const Window window =
        XCreateWindow(display, XDefaultRootWindow(display), x, y, width, height, 0, CopyFromParent,
                      InputOutput, nullptr, CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(display, window);
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify);
    return window;
}

unsigned long mapOwnWindowOverScreen(Display* display, long eventMask) {
    const int screen = XDefaultScreen(display);
    return mapOwnWindow(display, 0, 0, static_cast<unsigned int>(XDisplayWidth(display, screen)),
                        static_cast<unsigned int>(XDisplayHeight(display, screen)), eventMask);
}

} // namespace tolvo
