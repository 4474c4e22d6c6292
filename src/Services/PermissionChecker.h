#pragma once

#include <string>
#include <string_view>

namespace tolvo {

class AccessibilityTrust;
class Workspace;

// The permission to post synthetic input, without which clicks are not accepted: whether the
// process has it, asking the system to prompt for it, and the page that explains how to grant
// it. Main thread only.
class PermissionChecker final {
public:
    // `settingsUrl` is the page openAccessibilitySettings() opens; the application supplies it
    // because where the permission is granted depends on the desktop.
    PermissionChecker(AccessibilityTrust& trust, Workspace& workspace, std::string settingsUrl);

    // Never prompts.
    bool isAccessibilityTrusted();
    // Asks the system to prompt when the process is not trusted; answers whether it is.
    bool requestAccessibilityPrompt();
    // Opens the settings page; nothing happens when there is no page to open.
    void openAccessibilitySettings();

    // The message shown while the permission is missing.
    static const std::string& permissionErrorMessage();

private:
    AccessibilityTrust& m_trust;
    Workspace& m_workspace;
    std::string m_settingsUrl;
};

} // namespace tolvo
