#pragma once

#include "Platform/Desktop/AccessibilityTrust.h"

namespace tolvo {

// Trust as the test sets it; counts the questions and the prompts asked for.
class FakeAccessibilityTrust final : public AccessibilityTrust {
public:
    bool isProcessTrusted() override {
        ++checks;
        return trusted;
    }
    bool isProcessTrustedWithPrompt() override {
        ++promptRequests;
        return trusted;
    }

    bool trusted = false;
    int checks = 0;
    int promptRequests = 0;
};

} // namespace tolvo
