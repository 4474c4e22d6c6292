#include "Platform/X11/X11ErrorTrap.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace tolvo {

namespace {

// Enough for the few requests a caller checks at once; older errors nobody asked about go.
constexpr std::size_t maxRecordedPerDisplay = 64;

std::mutex& recordsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<Display*, std::vector<X11ErrorTrap::Error>>& records() {
    static std::map<Display*, std::vector<X11ErrorTrap::Error>> byDisplay;
    return byDisplay;
}

// Called by Xlib with its display lock held: no Xlib call may be made here.
int recordError(Display* display, XErrorEvent* event) {
    const X11ErrorTrap::Error error{event->serial, event->error_code, event->request_code};
    {
        const std::lock_guard lock(recordsMutex());
        std::vector<X11ErrorTrap::Error>& list = records()[display];
        if (list.size() >= maxRecordedPerDisplay) {
            list.erase(list.begin());
        }
        list.push_back(error);
    }
    std::fprintf(stderr, "X11: protocol error %d for request %d (serial %lu), ignored\n",
                 error.errorCode, error.requestCode, error.serial);
    return 0;
}

} // namespace

void X11ErrorTrap::install() {
    static std::once_flag once;
    std::call_once(once, [] { XSetErrorHandler(recordError); });
}

std::vector<X11ErrorTrap::Error> X11ErrorTrap::takeSince(Display* display,
                                                         unsigned long firstSerial) {
    const std::lock_guard lock(recordsMutex());
    const auto found = records().find(display);
    if (found == records().end()) {
        return {};
    }
    std::vector<Error> result;
    std::copy_if(found->second.begin(), found->second.end(), std::back_inserter(result),
                 [firstSerial](const Error& e) { return e.serial >= firstSerial; });
    records().erase(found);
    return result;
}

void X11ErrorTrap::forget(Display* display) {
    const std::lock_guard lock(recordsMutex());
    records().erase(display);
}

} // namespace tolvo
