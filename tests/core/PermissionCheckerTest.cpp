#include "Services/PermissionChecker.h"

#include "FakeAccessibilityTrust.h"
#include "FakeWorkspace.h"

#include <gtest/gtest.h>

namespace tolvo {
namespace {

constexpr const char* helpUrl = "https://tolvo.example/help/synthetic-input";

class PermissionCheckerTest : public ::testing::Test {
protected:
    FakeAccessibilityTrust trust;
    FakeWorkspace workspace;
    PermissionChecker checker{trust, workspace, helpUrl};
};

TEST_F(PermissionCheckerTest, TrustCheckNeverPrompts) {
    EXPECT_FALSE(checker.isAccessibilityTrusted());
    trust.trusted = true;
    EXPECT_TRUE(checker.isAccessibilityTrusted());
    EXPECT_EQ(trust.promptRequests, 0);
}

TEST_F(PermissionCheckerTest, PromptRequestAsksOnceAndAnswersTheTrust) {
    EXPECT_FALSE(checker.requestAccessibilityPrompt());
    EXPECT_EQ(trust.promptRequests, 1);
    trust.trusted = true;
    EXPECT_TRUE(checker.requestAccessibilityPrompt());
    EXPECT_EQ(trust.promptRequests, 2);
}

TEST_F(PermissionCheckerTest, OpensTheSettingsPageItWasGiven) {
    checker.openAccessibilitySettings();
    EXPECT_EQ(workspace.openedUrls, std::vector<std::string>{helpUrl});
}

TEST_F(PermissionCheckerTest, PageThatDoesNotOpenIsIgnored) {
    workspace.opens = false;
    checker.openAccessibilitySettings();
    checker.openAccessibilitySettings();
    EXPECT_EQ(workspace.openedUrls.size(), 2U);
}

TEST(PermissionChecker, WithoutAPageOpensNothing) {
    FakeAccessibilityTrust trust;
    FakeWorkspace workspace;
    PermissionChecker checker{trust, workspace, ""};
    checker.openAccessibilitySettings();
    EXPECT_TRUE(workspace.openedUrls.empty());
}

TEST(PermissionChecker, ErrorMessageIsBothSentencesWithOneBlankAndTheArrows) {
    EXPECT_EQ(PermissionChecker::permissionErrorMessage(),
              "Accessibility permission is required for automated clicking. Please allow Tolvo "
              "in System Settings \xE2\x86\x92 Privacy & Security \xE2\x86\x92 Accessibility.");
}

} // namespace
} // namespace tolvo
