#include "Platform/X11/X11Connection.h"

#include "Platform/X11/X11ErrorTrap.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <mutex>
#include <set>

namespace tolvo {

namespace {

std::mutex& ownMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<Display*>& ownDisplays() {
    static std::set<Display*> displays;
    return displays;
}

XIOErrorHandler previousIoHandler = nullptr;

// Xlib calls the I/O error handler first and ends the process in it unless it returns; only
// then does it call the connection's exit handler. Our connections return here; any other
// Xlib connection of the process keeps the handling it had.
int onIoErrorFirst(Display* display) {
    bool own = false;
    {
        const std::lock_guard lock(ownMutex());
        own = ownDisplays().count(display) > 0;
    }
    if (!own && previousIoHandler != nullptr) {
        return previousIoHandler(display);
    }
    return 0;
}

void installIoHandler() {
    static std::once_flag once;
    std::call_once(once, [] { previousIoHandler = XSetIOErrorHandler(onIoErrorFirst); });
}

} // namespace

std::unique_ptr<X11Connection> X11Connection::open(const std::string& displayName) {
    X11ErrorTrap::install();
    installIoHandler();
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(display));
}

X11Connection::X11Connection(Display* display)
    : m_display(display) {
    {
        const std::lock_guard lock(ownMutex());
        ownDisplays().insert(m_display);
    }
    XSetIOErrorExitHandler(m_display, &X11Connection::onIoError, this);
}

X11Connection::~X11Connection() {
    X11ErrorTrap::forget(m_display);
    XCloseDisplay(m_display);
    const std::lock_guard lock(ownMutex());
    ownDisplays().erase(m_display);
}

int X11Connection::fd() const {
    return XConnectionNumber(m_display);
}

void X11Connection::onIoError(Display*, void* self) {
    auto* connection = static_cast<X11Connection*>(self);
    if (!connection->m_lost.exchange(true)) {
        std::fputs("X11: connection to the X server lost; its services stop\n", stderr);
    }
}

} // namespace tolvo
