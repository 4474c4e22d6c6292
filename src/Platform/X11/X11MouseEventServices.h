#pragma once

#include "Platform/Desktop/MouseEventServices.h"

#include <memory>
#include <string>

namespace tolvo {

class X11Connection;

// Synthetic clicks through XTest. The connection is opened on first use, so it belongs to the
// engine queue's thread, the only one that calls these operations. Posted events wait in
// Xlib's buffer until flushPosted(), so a click's press and release reach the server in one
// write: a program killed between the two posts has sent neither.
class X11MouseEventServices final : public MouseEventServices {
public:
    // An empty name means $DISPLAY.
    explicit X11MouseEventServices(std::string displayName = {});
    ~X11MouseEventServices() override;

    std::optional<Point> currentEventLocation() override;
    // None when there is no usable connection.
    std::optional<MouseEvent> createMouseEvent(MouseEventType type, Point location,
                                               MouseButtonNumber button) override;
    // Moves the pointer to the event's location, then presses or releases the X button (1 left,
    // 3 right, 2 middle).
    void postToHidEventTap(const MouseEvent& event) override;
    void flushPosted() override;

private:
    X11Connection* connection();

    std::string m_displayName;
    std::unique_ptr<X11Connection> m_connection;
    bool m_opened = false;
};

} // namespace tolvo
