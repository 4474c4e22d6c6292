#pragma once

#include "Platform/Foundation/Data.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvo {

// A property every input must keep; a broken one stops the fuzzer, which then keeps the input.
void fuzzCheck(bool holds, const char* property);

// A new folder under $TMPDIR (or /tmp), removed with everything in it when the fuzzer exits.
std::string fuzzTemporaryFolder();

inline std::string_view fuzzText(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

inline Data fuzzData(const std::uint8_t* data, std::size_t size) {
    return Data(data, data + size);
}

} // namespace tolvo
