#pragma once

#include <stdexcept>

namespace tolvo {

// A record that JSON cannot carry (a number that is not finite, text that is not UTF-8): nothing
// is written.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tolvo
