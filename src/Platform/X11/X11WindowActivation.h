#pragma once

namespace tolvo {

// Brings a top-level window to the front and gives it the keyboard, on behalf of the user
// (a later launch of the program asked for it). The toolkit's own activation carries the time
// of the last event it saw, which the server or the window manager refuses as stale once the
// user has focused another window since; a request made as a direct user action is honoured.
void activateWindowForUser(unsigned long window);

} // namespace tolvo
