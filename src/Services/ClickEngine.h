#pragma once

#include "Models/MouseButton.h"

namespace tolvo {

class MouseEventServices;

// Turns one decision of the click loop into one synthetic click: a press immediately followed by
// the matching release, at the pointer's position when the click runs. It is the only place that
// creates mouse events. It runs on the engine queue's thread and keeps no state between clicks,
// so it touches nothing the main thread shares.
class ClickEngine final {
public:
    enum class Button { left, right, middle };

    // `events` must be usable from the thread that calls postClick().
    explicit ClickEngine(MouseEventServices& events);

    // Posts one press and one release of the button. Nothing is reported: a location that cannot
    // be read sends the click to (0, 0), and an event that cannot be created is skipped.
    void postClick(Button button);

private:
    MouseEventServices& m_events;
};

// The engine button for the configuration's button choice.
ClickEngine::Button engineButton(MouseButton button);

} // namespace tolvo
