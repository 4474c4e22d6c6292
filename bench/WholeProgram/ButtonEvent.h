#pragma once

#include <chrono>

namespace tolvo {

// One button event as the probe window got it.
struct ButtonEvent {
    bool press = false;
    unsigned int button = 0;
    // The X server's timestamp, in milliseconds of its own clock.
    unsigned long serverTime = 0;
    // When the probe read it off its connection.
    std::chrono::steady_clock::time_point received;
};

} // namespace tolvo
