#include "X11Windows.h"

#include "X11OwnWindow.h"
#include "X11WindowProperty.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace tolvo {

X11Windows::X11Windows(const std::string& displayName)
    : m_display(XOpenDisplay(displayName.c_str())) {
    if (m_display == nullptr)
        throw std::runtime_error("cannot open test display " + displayName);
}

X11Windows::~X11Windows() {
    if (m_own != 0)
        XDestroyWindow(m_display, m_own);
    XCloseDisplay(m_display);
}

unsigned long X11Windows::viewableWindowOf(long long pid) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(m_display, XDefaultRootWindow(m_display), &root, &parent, &children, &count) ==
        0)
        return 0;
    unsigned long found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        const std::vector<unsigned long> owner = cardinals(m_display, children[i], "_NET_WM_PID");
        XWindowAttributes attributes{};
        if (owner.size() == 1 && owner[0] == static_cast<unsigned long>(pid) &&
            XGetWindowAttributes(m_display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable)
            found = children[i];
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

void X11Windows::coverAndTakeFocus() {
    m_own = mapOwnWindowOverScreen(m_display);
    XSetInputFocus(m_display, m_own, RevertToPointerRoot, CurrentTime);
    XSync(m_display, False);
}

unsigned long X11Windows::focus() {
    Window window = 0;
    int revert = 0;
    XGetInputFocus(m_display, &window, &revert);
    return window;
}

bool X11Windows::isAbove(unsigned long window, unsigned long other) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(m_display, XDefaultRootWindow(m_display), &root, &parent, &children, &count) ==
        0)
        return false;
    // Bottom first.
    int windowAt = -1;
    int otherAt = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == window)
            windowAt = static_cast<int>(i);
        if (children[i] == other)
            otherAt = static_cast<int>(i);
    }
    if (children != nullptr)
        XFree(children);
    return windowAt >= 0 && otherAt >= 0 && windowAt > otherAt;
}

} // namespace tolvo
