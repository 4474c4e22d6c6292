#include "Platform/X11/X11AccessibilityTrust.h"
#include "PrivateXServer.h"
#include "TestDisplay.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace tolvo {
namespace {

TEST(X11Trust, TrustedWhereTheServerOffersXTest) {
    X11AccessibilityTrust trust{testDisplayName()};
    EXPECT_TRUE(trust.isProcessTrusted());
    EXPECT_TRUE(trust.isProcessTrustedWithPrompt());
}

TEST(X11Trust, NotTrustedWithoutAServer) {
    X11AccessibilityTrust trust{PrivateXServer::unusedDisplayName()};
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_FALSE(trust.isProcessTrustedWithPrompt());
}

TEST(X11Trust, NotTrustedWithoutADisplaySet) {
    unsetenv("DISPLAY");
    X11AccessibilityTrust trust;
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_FALSE(trust.isProcessTrustedWithPrompt());
}

TEST(X11Trust, NotTrustedWhereTheServerHasNoXTest) {
    PrivateXServer server{{"-extension", "XTEST"}};
    ASSERT_TRUE(server.running());
    X11AccessibilityTrust trust{server.displayName()};
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_FALSE(trust.isProcessTrustedWithPrompt());
}

TEST(X11Trust, TheAnswerFollowsTheServer) {
    PrivateXServer server;
    ASSERT_TRUE(server.running());
    X11AccessibilityTrust trust{server.displayName()};
    EXPECT_TRUE(trust.isProcessTrusted());
    server.stop();
    EXPECT_FALSE(trust.isProcessTrusted());
}

} // namespace
} // namespace tolvo
