#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

typedef struct _XDisplay Display;

namespace tolvo {

// Watches the screen for a program's first window: when the server maps it (a MapNotify seen
// through SubstructureNotify on the root window) and when the program has first painted all of
// it. Painting is seen through the DAMAGE extension: every top-level window made after the
// watcher starts gets a damage object reporting raw rectangles, and the first frame is painted
// once the rectangles damaged since the map cover the whole window. The program's windows are
// made with no background, so the server paints nothing of its own into them: all damage there
// is the program's drawing.
class FirstFrameWatcher {
public:
    struct Result {
        unsigned long window = 0;
        std::chrono::steady_clock::time_point mapped;
        std::optional<std::chrono::steady_clock::time_point> firstDamage;
        std::optional<std::chrono::steady_clock::time_point> painted;
    };

    // Opens its own connection and starts watching. Throws std::runtime_error.
    explicit FirstFrameWatcher(const std::string& displayName);
    ~FirstFrameWatcher();
    FirstFrameWatcher(const FirstFrameWatcher&) = delete;
    FirstFrameWatcher& operator=(const FirstFrameWatcher&) = delete;

    // Waits for the first window of process `pid` (by its _NET_WM_PID) to be mapped and then
    // painted whole, as long as `alive` answers true. None when no such window was mapped by
    // the deadline; without `painted` when it was mapped but not painted whole by then.
    std::optional<Result> waitForFirstFrame(pid_t pid,
                                            std::chrono::steady_clock::time_point deadline,
                                            const std::function<bool()>& alive);

private:
    struct Watched {
        unsigned long damage = 0;
        // One flag per pixel, from the map on: which have been painted.
        std::vector<bool> painted;
        int width = 0;
        int height = 0;
        long paintedCount = 0;
    };

    bool belongsTo(unsigned long window, pid_t pid);
    void markPainted(Watched& watched, int x, int y, int width, int height);

    Display* m_display = nullptr;
    int m_damageEventBase = 0;
    std::map<unsigned long, Watched> m_windows;
};

} // namespace tolvo
