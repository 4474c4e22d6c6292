#pragma once

#include "Platform/Desktop/Point.h"

#include <optional>

typedef struct _XDisplay Display;

namespace tolvo {

// The pointer position on the root window of the default screen, in pixels; none when the
// pointer is on another screen or the connection is unusable.
std::optional<Point> queryPointer(Display* display);

} // namespace tolvo
