#include "X11Probe.h"

#include "Platform/X11/X11ErrorTrap.h"
#include "X11OwnWindow.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <stdexcept>

namespace tolvo {

X11Probe::X11Probe(const std::string& displayName) {
    X11ErrorTrap::install();
    m_display = XOpenDisplay(displayName.c_str());
    if (m_display == nullptr) {
        throw std::runtime_error("cannot open test display " + displayName);
    }
}

X11Probe::~X11Probe() {
    if (m_window != 0) {
        XDestroyWindow(m_display, m_window);
    }
    XCloseDisplay(m_display);
}

void PrintTo(const X11Probe::ButtonRecord& r, std::ostream* out) {
    *out << (r.press ? "press " : "release ") << r.button << " at (" << r.x << ", " << r.y << ")";
}

void X11Probe::showWindow() {
    m_window = mapOwnWindowOverScreen(m_display, ButtonPressMask | ButtonReleaseMask);
    XSync(m_display, False);
}

void X11Probe::readPending(std::vector<ButtonRecord>& into) {
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == ButtonPress || event.type == ButtonRelease) {
            into.push_back({event.type == ButtonPress, event.xbutton.button, event.xbutton.x_root,
                            event.xbutton.y_root});
        }
    }
}

std::vector<X11Probe::ButtonRecord> X11Probe::waitForButtons(std::size_t count,
                                                             std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    readPending(m_records);
    while (m_records.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd fd{XConnectionNumber(m_display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
        readPending(m_records);
    }
    return m_records;
}

std::vector<X11Probe::ButtonRecord> X11Probe::buttonsWithin(std::chrono::milliseconds quiet) {
    const std::size_t before = m_records.size();
    waitForButtons(before + 1, quiet);
    return {m_records.begin() + static_cast<std::ptrdiff_t>(before), m_records.end()};
}

void X11Probe::warpPointer(int x, int y) {
    XWarpPointer(m_display, 0, XDefaultRootWindow(m_display), 0, 0, 0, 0, x, y);
    XSync(m_display, False);
}

void X11Probe::click(int x, int y) {
    warpPointer(x, y);
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XSync(m_display, False);
}

void X11Probe::key(unsigned long keysym, bool press) {
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    XTestFakeKeyEvent(m_display, code, press ? True : False, CurrentTime);
    XSync(m_display, False);
}

void X11Probe::typeControlAlt(unsigned long keysym) {
    key(XK_Control_L, true);
    key(XK_Alt_L, true);
    key(keysym, true);
    key(keysym, false);
    key(XK_Alt_L, false);
    key(XK_Control_L, false);
}

void X11Probe::tapBurst(unsigned long keysym, int times) {
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    for (int i = 0; i < times; ++i) {
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    }
    XSync(m_display, False);
}

unsigned int X11Probe::numLockMask() {
    return XkbKeysymToModifiers(m_display, XK_Num_Lock);
}

void X11Probe::setLocks(bool capsLock, bool numLock) {
    const unsigned int all = LockMask | numLockMask();
    const unsigned int on = (capsLock ? LockMask : 0u) | (numLock ? numLockMask() : 0u);
    XkbLockModifiers(m_display, XkbUseCoreKbd, all, on);
    XSync(m_display, False);
}

} // namespace tolvo

namespace tolvo {

int X11Probe::repeatsWhileHeld(unsigned long keysym, std::chrono::milliseconds hold) {
    const int screen = XDefaultScreen(m_display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = KeyPressMask | KeyReleaseMask | StructureNotifyMask;
    const Window window =
        XCreateWindow(m_display, XRootWindow(m_display, screen), 0, 0, 10, 10, 0, CopyFromParent,
                      InputOutput, nullptr, CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(m_display, window);
    XEvent event;
    do {
        XNextEvent(m_display, &event);
    } while (event.type != MapNotify);
    XSetInputFocus(m_display, window, RevertToPointerRoot, CurrentTime);
    Bool supported = False;
    XkbSetDetectableAutoRepeat(m_display, True, &supported);
    key(keysym, true);
    const auto until = std::chrono::steady_clock::now() + hold;
    int presses = 0;
    while (std::chrono::steady_clock::now() < until) {
        pollfd fd{XConnectionNumber(m_display), POLLIN, 0};
        poll(&fd, 1, 10);
        while (XPending(m_display) > 0) {
            XNextEvent(m_display, &event);
            if (event.type == KeyPress) {
                ++presses;
            }
        }
    }
    key(keysym, false);
    XSetInputFocus(m_display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XDestroyWindow(m_display, window);
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XNextEvent(m_display, &event);
    }
    return presses - 1;
}

} // namespace tolvo
