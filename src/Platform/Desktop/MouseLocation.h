#pragma once

#include "Platform/Desktop/Point.h"

namespace tolvo {

// Reads the pointer position on the main thread, in points.
class MouseLocation {
public:
    virtual ~MouseLocation() = default;
    virtual Point mouseLocation() = 0;
};

} // namespace tolvo
