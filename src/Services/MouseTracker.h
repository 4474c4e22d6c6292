#pragma once

#include "Platform/Desktop/Point.h"
#include "Platform/Tasks/MainActor.h"

#include <optional>

namespace tolvo {

class MouseLocation;

// Answers whether the pointer has stayed still for a while. It samples the pointer only when
// asked and compares each sample with the one before, never with a fixed anchor, so a pointer
// that creeps by small steps counts as still. Main thread only.
class MouseTracker final {
public:
    // The largest step between two consecutive samples that still counts as no movement.
    static constexpr double movementThreshold = 2.0;

    // Sample dates come from `clock`'s monotonic clock, the one schedules are kept on.
    MouseTracker(MouseLocation& location, const MainActor& clock);

    Point currentPosition();
    // Back to the empty state: the next question starts a new still stretch.
    void reset();
    // Takes one sample; true once the pointer has stayed within the threshold between samples
    // for at least `seconds`. The first sample after creation or reset() always answers false.
    bool hasBeenStationary(double seconds);

private:
    MouseLocation& m_location;
    const MainActor& m_clock;
    std::optional<Point> m_lastPosition;
    std::optional<MonotonicTime> m_stationarySince;
};

} // namespace tolvo
