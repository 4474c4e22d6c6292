#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace tolvo {

// The test's own view of the X server: a window covering the whole screen that records every
// button press and release, and the pointer and keyboard moves a test needs, on a connection of
// its own.
class X11Probe {
public:
    struct ButtonRecord {
        bool press = false;
        unsigned int button = 0;
        int x = 0;
        int y = 0;
        friend bool operator==(const ButtonRecord&, const ButtonRecord&) = default;
    };
    friend void PrintTo(const ButtonRecord& r, std::ostream* out);

    explicit X11Probe(const std::string& displayName);
    ~X11Probe();
    X11Probe(const X11Probe&) = delete;
    X11Probe& operator=(const X11Probe&) = delete;

    Display* display() const { return m_display; }
    // Shows the recording window; waits until the server has mapped it.
    void showWindow();
    // Waits up to `timeout` until `count` button events were recorded; returns all recorded.
    std::vector<ButtonRecord> waitForButtons(std::size_t count, std::chrono::milliseconds timeout);
    // Button events that arrive within `quiet`, after those already read.
    std::vector<ButtonRecord> buttonsWithin(std::chrono::milliseconds quiet);

    void warpPointer(int x, int y);
    // Moves the pointer there and clicks the left button through XTest, as xdotool does.
    void click(int x, int y);
    // Presses or releases a key through XTest, by keysym, and waits until the server has it.
    void key(unsigned long keysym, bool press);
    // Types the key with Control and Alt held, as a user types a shortcut.
    void typeControlAlt(unsigned long keysym);
    // Presses and releases the key `times` times in one batch, as fast as XTest can: the server
    // gives most of these events one and the same time stamp.
    void tapBurst(unsigned long keysym, int times);
    // Turns Caps Lock / Num Lock on or off (the lock state, as a user pressing the key).
    void setLocks(bool capsLock, bool numLock);
    unsigned int numLockMask();
    // Holds the key down on a focused window of the probe's own for `hold` and counts the
    // repeated presses that window gets: whether the server repeats held keys at all.
    int repeatsWhileHeld(unsigned long keysym, std::chrono::milliseconds hold);

private:
    void readPending(std::vector<ButtonRecord>& into);

    Display* m_display = nullptr;
    unsigned long m_window = 0;
    std::vector<ButtonRecord> m_records;
};

} // namespace tolvo
