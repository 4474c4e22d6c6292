#include "TestDisplay.h"

#include <cstdlib>
#include <fstream>

namespace tolvo {

std::string testDisplayName() {
    const char* file = std::getenv("TOLVO_TEST_DISPLAY_FILE");
    if (file == nullptr) {
        return {};
    }
    std::ifstream in(file);
    std::string number;
    if (!(in >> number)) {
        return {};
    }
    return ":" + number;
}

} // namespace tolvo
