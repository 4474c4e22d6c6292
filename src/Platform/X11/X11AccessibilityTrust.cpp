#include "Platform/X11/X11AccessibilityTrust.h"

#include "Platform/X11/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace tolvo {

X11AccessibilityTrust::X11AccessibilityTrust(std::string displayName)
    : m_displayName(std::move(displayName)) {}

bool X11AccessibilityTrust::isProcessTrusted() {
    const std::unique_ptr<X11Connection> connection = X11Connection::open(m_displayName);
    if (!connection) {
        return false;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return XTestQueryExtension(connection->display(), &eventBase, &errorBase, &major, &minor) &&
           !connection->lost();
}

bool X11AccessibilityTrust::isProcessTrustedWithPrompt() {
    return isProcessTrusted();
}

} // namespace tolvo
