#pragma once

#include <vector>

typedef struct _XDisplay Display;

namespace tolvo {

// The 32-bit items of a window property (Xlib hands format-32 items over as longs); none when
// the window has no such property or it holds items of another size.
std::vector<unsigned long> cardinals(Display* display, unsigned long window, const char* name);

} // namespace tolvo
