#pragma once

#include <atomic>
#include <memory>
#include <string>

typedef struct _XDisplay Display;

namespace tolvo {

// One Xlib connection, used by one thread.
//
// When the server goes away (or the socket breaks) Xlib calls its I/O error exit handler, which
// by default ends the process. Ours only marks the connection lost and returns: Xlib then leaves
// the connection inert, and each service of ours stops using it, so losing the X server costs
// the clicks, the pointer readings and the hot key but never the program. Whether the program
// itself goes on is left to the toolkit's own connection.
class X11Connection {
public:
    // Opens `displayName`, or $DISPLAY when it is empty; none when the server cannot be reached.
    static std::unique_ptr<X11Connection> open(const std::string& displayName);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* display() const { return m_display; }
    int fd() const;
    bool lost() const { return m_lost.load(); }

private:
    explicit X11Connection(Display* display);
    static void onIoError(Display* display, void* self);

    Display* m_display;
    std::atomic<bool> m_lost{false};
};

} // namespace tolvo
