#include "Platform/X11/X11MouseLocation.h"

#include "Platform/X11/X11Connection.h"
#include "Platform/X11/X11PointerQuery.h"

#include <cmath>
#include <utility>

namespace tolvo {

X11MouseLocation::X11MouseLocation(std::string displayName, DevicePixelRatio ratio)
    : m_connection(X11Connection::open(displayName))
    , m_ratio(std::move(ratio)) {}

X11MouseLocation::~X11MouseLocation() = default;

double X11MouseLocation::devicePixelRatio() const {
    const double ratio = m_ratio ? m_ratio() : 1.0;
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

Point X11MouseLocation::mouseLocation() {
    if (m_connection && !m_connection->lost()) {
        if (const std::optional<Point> p = queryPointer(m_connection->display())) {
            m_last = *p;
        }
    }
    // The stillness threshold is in points: at a scale of 2 a step of 4 pixels is 2 points.
    const double ratio = devicePixelRatio();
    return Point{m_last.x / ratio, m_last.y / ratio};
}

} // namespace tolvo
