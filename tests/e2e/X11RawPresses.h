#pragma once

#include <string>

typedef struct _XDisplay Display;

namespace tolvo {

// Counts every pointer button press the X server takes in, whichever window it lands on (our
// own included) and whoever made it: raw XInput 2 events, selected on the root window.
class X11RawPresses {
public:
    explicit X11RawPresses(const std::string& displayName);
    ~X11RawPresses();
    X11RawPresses(const X11RawPresses&) = delete;
    X11RawPresses& operator=(const X11RawPresses&) = delete;

    // False when the server has no XInput 2.
    bool listening() const { return m_opcode >= 0; }
    // The presses seen so far, after reading what has arrived.
    int count();

private:
    void readPending();

    Display* m_display = nullptr;
    int m_opcode = -1;
    int m_presses = 0;
};

} // namespace tolvo
