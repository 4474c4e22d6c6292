#pragma once

typedef struct _XDisplay Display;

namespace tolvo {

// Maps a window of the test's own at that place on the root window, above every other and out
// of any window manager's hands, and waits until the server has mapped it. The window also gets
// the events of `eventMask`.
unsigned long mapOwnWindow(Display* display, int x, int y, unsigned int width, unsigned int height,
                           long eventMask = 0);
// The same, covering the whole default screen.
unsigned long mapOwnWindowOverScreen(Display* display, long eventMask = 0);

} // namespace tolvo
