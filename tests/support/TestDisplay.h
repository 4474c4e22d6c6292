#pragma once

#include <string>

namespace tolvo {

// The display of the X server that the test run shares (":N"), read from the file named by
// $TOLVO_TEST_DISPLAY_FILE; empty when the test was started without one.
std::string testDisplayName();

} // namespace tolvo
