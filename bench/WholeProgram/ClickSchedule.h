#pragma once

#include "ButtonEvent.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace tolvo {

// How the presses of a run kept to the ideal schedule: the first press, then one every
// interval after it (first + k * interval), never re-anchored.
struct ClickSchedule {
    // Presses counted: the first `expected` that came.
    std::size_t delivered = 0;
    std::size_t expected = 0;
    // Presses that came before the run was due to end (first + expected * interval).
    std::size_t inTime = 0;
    // Releases among the counted events; each press should have one.
    std::size_t released = 0;
    // Lateness of the last counted press, by the probe's clock and by the server's.
    double driftMs = 0;
    double serverDriftMs = 0;
    double meanAbsLatenessMs = 0;
    double p99AbsLatenessMs = 0;
    double longestGapMs = 0;

    // None when no press came at all.
    static std::optional<ClickSchedule> of(const std::vector<ButtonEvent>& events,
                                           std::size_t expected, std::chrono::nanoseconds interval);
};

} // namespace tolvo
