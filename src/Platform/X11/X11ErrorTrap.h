#pragma once

#include <vector>

typedef struct _XDisplay Display;

namespace tolvo {

// Xlib's default error handler ends the process on any protocol error, and a refused key grab
// is one. The trap replaces it, process-wide, with a handler that only records what the server
// said, so a caller can look for the errors of its own requests after XSync.
class X11ErrorTrap {
public:
    struct Error {
        unsigned long serial = 0;
        unsigned char errorCode = 0;
        unsigned char requestCode = 0;
    };

    // Idempotent and thread-safe; every connection of ours calls it before its first request.
    static void install();
    // The errors recorded for `display` at or after request `firstSerial`, oldest first; they
    // are forgotten, with any older ones of that display.
    static std::vector<Error> takeSince(Display* display, unsigned long firstSerial);
    // Drops everything recorded for a connection about to close.
    static void forget(Display* display);
};

} // namespace tolvo
