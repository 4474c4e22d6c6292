#pragma once

#include "Platform/Desktop/MouseLocation.h"

#include <memory>
#include <string>

namespace tolvo {

class X11Connection;

// The pointer position for the main thread, on a connection of its own.
class X11MouseLocation final : public MouseLocation {
public:
    // An empty name means $DISPLAY.
    explicit X11MouseLocation(std::string displayName = {});
    ~X11MouseLocation() override;

    // In pixels of the root window. When the position cannot be read (no server, pointer on
    // another screen) the last reading is repeated, which reads as "not moving".
    Point mouseLocation() override;

private:
    std::unique_ptr<X11Connection> m_connection;
    Point m_last;
};

} // namespace tolvo
