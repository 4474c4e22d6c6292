#pragma once

#include <string>

typedef struct _XDisplay Display;

namespace tolvo {

// What the X server says about the top-level windows of other processes, and a window of the
// test's own to stand in front of them, on a connection of the test's own.
class X11Windows {
public:
    explicit X11Windows(const std::string& displayName);
    ~X11Windows();
    X11Windows(const X11Windows&) = delete;
    X11Windows& operator=(const X11Windows&) = delete;

    // The viewable top-level window of that process (by _NET_WM_PID), or 0.
    unsigned long viewableWindowOf(long long pid);
    // Maps a window of the test's own above every other and gives it the input focus.
    void coverAndTakeFocus();
    unsigned long ownWindow() const { return m_own; }
    unsigned long focus();
    // Whether `window` stands above `other` among the root's children.
    bool isAbove(unsigned long window, unsigned long other);

private:
    Display* m_display = nullptr;
    unsigned long m_own = 0;
};

} // namespace tolvo
