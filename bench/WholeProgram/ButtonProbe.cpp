#include "ButtonProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <stdexcept>
#include <unistd.h>

namespace tolvo {

ButtonProbe::ButtonProbe(const std::string& displayName, Area area) {
    m_display = XOpenDisplay(displayName.c_str());
    if (m_display == nullptr)
        throw std::runtime_error("the probe cannot open display " + displayName);
    const int screen = DefaultScreen(m_display);
    XSetWindowAttributes attributes{};
    // Override-redirect: stays where it is put, with or without a window manager.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(m_display, screen);
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
    m_window = XCreateWindow(m_display, RootWindow(m_display, screen), area.x, area.y,
                             static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                             0, CopyFromParent, InputOutput, CopyFromParent,
                             CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XStoreName(m_display, m_window, "probe");
    XMapRaised(m_display, m_window);
    XEvent event;
    do {
        XWindowEvent(m_display, m_window, StructureNotifyMask, &event);
    } while (event.type != MapNotify);
    if (pipe(m_wakePipe) != 0)
        throw std::runtime_error("the probe cannot make a pipe");
    m_reader = std::thread([this] { record(); });
}

ButtonProbe::~ButtonProbe() {
    const char stop = 0;
    if (write(m_wakePipe[1], &stop, 1) != 1)
        m_reader.detach();
    if (m_reader.joinable())
        m_reader.join();
    close(m_wakePipe[0]);
    close(m_wakePipe[1]);
    XCloseDisplay(m_display);
}

void ButtonProbe::clear() {
    const std::lock_guard lock(m_mutex);
    m_events.clear();
    m_presses = 0;
}

std::vector<ButtonEvent> ButtonProbe::events() const {
    const std::lock_guard lock(m_mutex);
    return m_events;
}

std::size_t ButtonProbe::pressCount() const {
    const std::lock_guard lock(m_mutex);
    return m_presses;
}

bool ButtonProbe::waitForPresses(std::size_t count,
                                 std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_until(lock, deadline, [&] { return m_presses >= count; });
}

bool ButtonProbe::waitForQuiet(std::chrono::milliseconds quiet,
                               std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(m_mutex);
    while (true) {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastEvent >= quiet)
            return true;
        if (now >= deadline)
            return false;
        m_changed.wait_until(lock, std::min(m_lastEvent + quiet, deadline));
    }
}

void ButtonProbe::record() {
    // The probe is the instrument: when it can, it runs ahead of the programs it watches and of
    // any load the benchmark makes, so that it does not time its own delays.
    sched_param priority{};
    priority.sched_priority = 1;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);

    pollfd watched[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
    while (true) {
        // Events already read into Xlib's queue would not wake poll().
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            const auto received = std::chrono::steady_clock::now();
            if (event.type != ButtonPress && event.type != ButtonRelease)
                continue;
            const std::lock_guard lock(m_mutex);
            m_events.push_back(
                {event.type == ButtonPress, event.xbutton.button, event.xbutton.time, received});
            if (event.type == ButtonPress)
                ++m_presses;
            m_lastEvent = received;
            m_changed.notify_all();
        }
        if (poll(watched, 2, -1) < 0)
            continue;
        if (watched[1].revents != 0)
            return;
    }
}

} // namespace tolvo
