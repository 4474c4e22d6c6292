#pragma once

#include <stdexcept>

namespace tolvo {

// Stored or imported JSON that is not a whole, well-typed record: the caller falls back to its
// default or refuses the import.
class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tolvo
