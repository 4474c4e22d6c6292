#include "Platform/X11/X11MouseLocation.h"

#include "Platform/X11/X11Connection.h"
#include "Platform/X11/X11PointerQuery.h"

namespace tolvo {

X11MouseLocation::X11MouseLocation(std::string displayName)
    : m_connection(X11Connection::open(displayName)) {}

X11MouseLocation::~X11MouseLocation() = default;

Point X11MouseLocation::mouseLocation() {
    if (m_connection && !m_connection->lost()) {
        if (const std::optional<Point> p = queryPointer(m_connection->display())) {
            m_last = *p;
        }
    }
    return m_last;
}

} // namespace tolvo
