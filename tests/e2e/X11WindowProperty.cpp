#include "X11WindowProperty.h"

#include <X11/Xlib.h>

namespace tolvo {

std::vector<unsigned long> cardinals(Display* display, unsigned long window, const char* name) {
    const Atom property = XInternAtom(display, name, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, property, 0, 1L << 24, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            items.assign(longs, longs + count);
        }
        XFree(data);
    }
    return items;
}

} // namespace tolvo
