#pragma once

#include <string_view>

namespace tolvo {

// The desktop's default handlers.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Opens the address with its default handler; false when nothing opened it.
    virtual bool openUrl(std::string_view url) = 0;
};

} // namespace tolvo
