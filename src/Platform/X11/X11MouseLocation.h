#pragma once

#include "Platform/Desktop/MouseLocation.h"

#include <functional>
#include <memory>
#include <string>

namespace tolvo {

class X11Connection;

// The pointer position for the main thread, on a connection of its own.
class X11MouseLocation final : public MouseLocation {
public:
    // Device pixels per point of the screen, asked at every reading so that a change of the
    // screen's scale is followed.
    using DevicePixelRatio = std::function<double()>;

    // An empty name means $DISPLAY. Without a ratio, one pixel is one point.
    explicit X11MouseLocation(std::string displayName = {}, DevicePixelRatio ratio = {});
    ~X11MouseLocation() override;

    // In points: pixels of the root window divided by the device pixel ratio (a ratio that is
    // not a positive number counts as 1). When the position cannot be read (no server, pointer
    // on another screen) the last reading is repeated, which reads as "not moving".
    Point mouseLocation() override;

private:
    double devicePixelRatio() const;

    std::unique_ptr<X11Connection> m_connection;
    DevicePixelRatio m_ratio;
    // In pixels, so a repeated reading follows a change of the ratio like a fresh one.
    Point m_last;
};

} // namespace tolvo
