#pragma once

#include "Platform/Desktop/AccessibilityTrust.h"

#include <string>

namespace tolvo {

// Synthetic input on X11 needs nothing but a server that offers XTEST: trusted means the display
// opens and the extension answers. Each question opens a fresh connection, so the answer follows
// the server (one that went away, or was restarted without XTEST). X11 has no prompt.
class X11AccessibilityTrust final : public AccessibilityTrust {
public:
    // An empty name means $DISPLAY.
    explicit X11AccessibilityTrust(std::string displayName = {});

    bool isProcessTrusted() override;
    bool isProcessTrustedWithPrompt() override;

private:
    std::string m_displayName;
};

} // namespace tolvo
