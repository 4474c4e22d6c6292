#include "Services/ClickEngine.h"

#include "Platform/Desktop/MouseEventServices.h"

namespace tolvo {

namespace {

struct ButtonEvents {
    MouseEventType press;
    MouseEventType release;
    MouseButtonNumber number;
};

// The middle button goes out with the "other" event types, not those of left or right.
ButtonEvents eventsFor(ClickEngine::Button button) {
    switch (button) {
    case ClickEngine::Button::left:
        return {MouseEventType::leftMouseDown, MouseEventType::leftMouseUp, 0};
    case ClickEngine::Button::right:
        return {MouseEventType::rightMouseDown, MouseEventType::rightMouseUp, 1};
    case ClickEngine::Button::middle:
        return {MouseEventType::otherMouseDown, MouseEventType::otherMouseUp, 2};
    }
    return {MouseEventType::leftMouseDown, MouseEventType::leftMouseUp, 0};
}

} // namespace

ClickEngine::ClickEngine(MouseEventServices& events)
    : m_events(events) {}

void ClickEngine::postClick(Button button) {
    // One reading for both events, so press and release land on the same spot.
    const Point location = m_events.currentEventLocation().value_or(Point{0.0, 0.0});
    const ButtonEvents events = eventsFor(button);

    // Press and release are attempted independently and back to back: no pause, no re-read.
    if (const auto press = m_events.createMouseEvent(events.press, location, events.number)) {
        m_events.postToHidEventTap(*press);
    }
    if (const auto release = m_events.createMouseEvent(events.release, location, events.number)) {
        m_events.postToHidEventTap(*release);
    }
    // Both leave together, whichever of them was made.
    m_events.flushPosted();
}

ClickEngine::Button engineButton(MouseButton button) {
    switch (button) {
    case MouseButton::left:
        return ClickEngine::Button::left;
    case MouseButton::right:
        return ClickEngine::Button::right;
    case MouseButton::middle:
        return ClickEngine::Button::middle;
    }
    return ClickEngine::Button::left;
}

} // namespace tolvo
