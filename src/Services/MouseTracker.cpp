#include "Services/MouseTracker.h"

#include "Platform/Desktop/MouseLocation.h"

#include <chrono>
#include <cmath>

namespace tolvo {

MouseTracker::MouseTracker(MouseLocation& location, const MainActor& clock)
    : m_location(location)
    , m_clock(clock) {}

Point MouseTracker::currentPosition() {
    return m_location.mouseLocation();
}

void MouseTracker::reset() {
    m_lastPosition.reset();
    m_stationarySince.reset();
}

bool MouseTracker::hasBeenStationary(double seconds) {
    const MonotonicTime sampledAt = m_clock.now();
    const Point sample = currentPosition();
    const std::optional<Point> previous = m_lastPosition;
    // Whichever way the answer goes, this sample is the one the next question compares with.
    m_lastPosition = sample;

    if (!previous) {
        m_stationarySince = sampledAt;
        return false;
    }
    const double dx = sample.x - previous->x;
    const double dy = sample.y - previous->y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance > movementThreshold) {
        m_stationarySince = sampledAt;
        return false;
    }
    if (!m_stationarySince) {
        m_stationarySince = sampledAt;
    }
    const std::chrono::duration<double> still = sampledAt - *m_stationarySince;
    return still.count() >= seconds;
}

} // namespace tolvo
