#pragma once

#include <string_view>

namespace tolvo {

// Where the program's rare diagnostic lines go (the system log in the application).
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view message) = 0;
};

} // namespace tolvo
