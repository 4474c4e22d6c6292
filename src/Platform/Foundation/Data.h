#pragma once

#include <cstdint>
#include <vector>

namespace tolvo {

// An owned run of bytes: stored settings values, exported files.
using Data = std::vector<std::uint8_t>;

} // namespace tolvo
