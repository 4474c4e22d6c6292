#include "Services/PermissionChecker.h"

#include "Platform/Desktop/AccessibilityTrust.h"
#include "Platform/Desktop/Workspace.h"

#include <utility>

namespace tolvo {

PermissionChecker::PermissionChecker(AccessibilityTrust& trust, Workspace& workspace,
                                     std::string settingsUrl)
    : m_trust(trust)
    , m_workspace(workspace)
    , m_settingsUrl(std::move(settingsUrl)) {}

bool PermissionChecker::isAccessibilityTrusted() {
    return m_trust.isProcessTrusted();
}

bool PermissionChecker::requestAccessibilityPrompt() {
    return m_trust.isProcessTrustedWithPrompt();
}

void PermissionChecker::openAccessibilitySettings() {
    if (m_settingsUrl.empty()) {
        return;
    }
    // Whether anything opened it changes nothing for the caller.
    m_workspace.openUrl(m_settingsUrl);
}

const std::string& PermissionChecker::permissionErrorMessage() {
    // The first sentence carries the blank that separates it from the second.
    static const std::string message =
        std::string("Accessibility permission is required for automated clicking. ") +
        "Please allow Tolvo in System Settings \u2192 Privacy & Security \u2192 Accessibility.";
    return message;
}

} // namespace tolvo
