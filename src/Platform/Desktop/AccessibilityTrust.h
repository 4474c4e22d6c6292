#pragma once

namespace tolvo {

// Whether this process may post synthetic input.
class AccessibilityTrust {
public:
    virtual ~AccessibilityTrust() = default;

    // Never prompts.
    virtual bool isProcessTrusted() = 0;
    // Asks the system to prompt the user when the process is not trusted, then answers as
    // isProcessTrusted() does. Where no prompt exists it just answers.
    virtual bool isProcessTrustedWithPrompt() = 0;
};

} // namespace tolvo
