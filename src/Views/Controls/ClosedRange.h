#pragma once

namespace tolvo {

// A range that includes both ends; the numeric field clamps every value it writes into it.
template <typename T>
struct ClosedRange {
    T lowerBound;
    T upperBound;
};

} // namespace tolvo
