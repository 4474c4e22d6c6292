#include "Toolkit/Shadow.h"

#include <algorithm>
#include <cmath>

namespace tolvo {

qreal Shadow::reach() const {
    // The blur is a Gaussian with a standard deviation of half the radius; three deviations
    // hold all that a dark background lets one see.
    return std::ceil(1.5 * radius) + 1 + std::max(std::abs(x), std::abs(y));
}

} // namespace tolvo
