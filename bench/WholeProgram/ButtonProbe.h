#pragma once

#include "ButtonEvent.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _XDisplay Display;

namespace tolvo {

// A window of its own, on a connection of its own, that records every button press and release
// that reaches it, read on a thread of its own so that each event is timed as soon as it comes.
class ButtonProbe {
public:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // Shows the window over `area` and waits until it is mapped. Throws std::runtime_error.
    ButtonProbe(const std::string& displayName, Area area);
    ~ButtonProbe();
    ButtonProbe(const ButtonProbe&) = delete;
    ButtonProbe& operator=(const ButtonProbe&) = delete;

    unsigned long window() const { return m_window; }
    // Forgets what was recorded so far.
    void clear();
    std::vector<ButtonEvent> events() const;
    std::size_t pressCount() const;
    // Waits until `count` presses were recorded since the last clear(); false at the deadline.
    bool waitForPresses(std::size_t count, std::chrono::steady_clock::time_point deadline) const;
    // Waits until no event has come for `quiet`; false when events still come at the deadline.
    bool waitForQuiet(std::chrono::milliseconds quiet,
                      std::chrono::steady_clock::time_point deadline) const;

private:
    void record();

    Display* m_display = nullptr;
    unsigned long m_window = 0;
    int m_wakePipe[2] = {-1, -1};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<ButtonEvent> m_events;
    std::size_t m_presses = 0;
    std::chrono::steady_clock::time_point m_lastEvent;
    std::thread m_reader;
};

} // namespace tolvo
