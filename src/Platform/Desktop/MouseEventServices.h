#pragma once

#include "Platform/Desktop/Point.h"

#include <cstdint>
#include <optional>

namespace tolvo {

// Mouse event types, with the values the click engine's table fixes.
enum class MouseEventType : std::uint32_t {
    leftMouseDown = 1,
    leftMouseUp = 2,
    rightMouseDown = 3,
    rightMouseUp = 4,
    otherMouseDown = 25,
    otherMouseUp = 26,
};

// Mouse button numbers: 0 left, 1 right, 2 centre.
using MouseButtonNumber = std::uint32_t;

struct MouseEvent {
    MouseEventType type = MouseEventType::leftMouseDown;
    Point location;
    MouseButtonNumber button = 0;

    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// Creating and posting synthetic mouse events. Used only from the engine queue's thread; an
// implementation owns whatever connection it needs for that thread.
class MouseEventServices {
public:
    virtual ~MouseEventServices() = default;

    // The pointer location carried by a fresh event, or none when no event could be made.
    virtual std::optional<Point> currentEventLocation() = 0;
    // A new mouse event, or none when it cannot be created.
    virtual std::optional<MouseEvent> createMouseEvent(MouseEventType type, Point location,
                                                       MouseButtonNumber button) = 0;
    // Posts the event where events from input devices enter the system. No result. A posted
    // event may wait until flushPosted() sends it.
    virtual void postToHidEventTap(const MouseEvent& event) = 0;
    // Sends every event posted so far, in one batch. The engine calls it once per click, after
    // the release, so that a press never reaches the system without its release: the program
    // dying between the two then loses the whole click rather than leaving the button held.
    virtual void flushPosted() = 0;
};

} // namespace tolvo
