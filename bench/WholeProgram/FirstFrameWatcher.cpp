#include "FirstFrameWatcher.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <poll.h>
#include <stdexcept>

namespace tolvo {

FirstFrameWatcher::FirstFrameWatcher(const std::string& displayName) {
    m_display = XOpenDisplay(displayName.c_str());
    if (m_display == nullptr)
        throw std::runtime_error("the watcher cannot open display " + displayName);
    int errorBase = 0;
    if (!XDamageQueryExtension(m_display, &m_damageEventBase, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    int major = 1;
    int minor = 1;
    XDamageQueryVersion(m_display, &major, &minor);
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

FirstFrameWatcher::~FirstFrameWatcher() {
    // Closing the connection frees its damage objects with it.
    XCloseDisplay(m_display);
}

std::optional<FirstFrameWatcher::Result>
FirstFrameWatcher::waitForFirstFrame(pid_t pid, std::chrono::steady_clock::time_point deadline,
                                     const std::function<bool()>& alive) {
    std::optional<Result> result;
    while (true) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            const auto now = std::chrono::steady_clock::now();
            if (event.type == CreateNotify) {
                // Watched from its creation, before the program can draw into it.
                const Window window = event.xcreatewindow.window;
                m_windows[window].damage =
                    XDamageCreate(m_display, window, XDamageReportRawRectangles);
            } else if (event.type == MapNotify && !result &&
                       m_windows.contains(event.xmap.window) && belongsTo(event.xmap.window, pid)) {
                XWindowAttributes attributes{};
                XGetWindowAttributes(m_display, event.xmap.window, &attributes);
                Watched& watched = m_windows[event.xmap.window];
                watched.width = attributes.width;
                watched.height = attributes.height;
                watched.painted.assign(static_cast<std::size_t>(attributes.width) *
                                           static_cast<std::size_t>(attributes.height),
                                       false);
                result = Result{event.xmap.window, now, std::nullopt, std::nullopt};
            } else if (event.type == m_damageEventBase + XDamageNotify && result) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (damage.drawable != result->window)
                    continue;
                if (!result->firstDamage)
                    result->firstDamage = now;
                Watched& watched = m_windows[result->window];
                markPainted(watched, damage.area.x, damage.area.y, damage.area.width,
                            damage.area.height);
                if (watched.paintedCount ==
                    static_cast<long>(watched.width) * static_cast<long>(watched.height)) {
                    result->painted = now;
                    return result;
                }
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !alive())
            return result;
        pollfd watched{ConnectionNumber(m_display), POLLIN, 0};
        poll(&watched, 1, static_cast<int>(std::min<long>(left.count(), 100)));
    }
}

bool FirstFrameWatcher::belongsTo(unsigned long window, pid_t pid) {
    const Atom wmPid = XInternAtom(m_display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(m_display, window, wmPid, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &after, &data) == Success &&
                       data != nullptr && format == 32 && count == 1 &&
                       static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data)) == pid;
    if (data != nullptr)
        XFree(data);
    return found;
}

void FirstFrameWatcher::markPainted(Watched& watched, int x, int y, int width, int height) {
    const int right = std::min(x + width, watched.width);
    const int bottom = std::min(y + height, watched.height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            const auto index =
                static_cast<std::size_t>(row) * static_cast<std::size_t>(watched.width) +
                static_cast<std::size_t>(column);
            if (!watched.painted[index]) {
                watched.painted[index] = true;
                ++watched.paintedCount;
            }
        }
    }
}

} // namespace tolvo
