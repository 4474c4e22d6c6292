#include "Services/PermissionChecker.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

class RunControlTest : public StoreFixture {
protected:
    void SetUp() override { makeStore(); }

    // A finished run of two clicks, to see what later operations keep of it.
    void completeRun() {
        setConfig(runConfig(1.0, 2));
        store->start();
        actor.advance(5s);
        ASSERT_EQ(runtime().status, ClickerStatus::completed);
    }
};

TEST_F(RunControlTest, AnInvalidConfigurationIsRefusedWithItsOwnMessage) {
    completeRun();
    auto invalid = store->config().get();
    invalid.clickIntervalSeconds = 0.0;
    setConfig(invalid);
    const int trustChecks = trust.checks;
    countNotifications();

    store->start();
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(runtime().status, ClickerStatus::error);
    EXPECT_EQ(runtime().errorMessage, invalid.validationError());
    EXPECT_EQ(runtime().clicksCompleted, 2);
    EXPECT_EQ(runtime().clicksRemaining, 0);
    EXPECT_EQ(trust.checks, trustChecks) << "validation comes before the permission";
    actor.advance(10s);
    EXPECT_EQ(engineQueue->submittedAt.size(), 2u);
}

TEST_F(RunControlTest, AMissingPermissionIsRefusedAndOpensTheSettingsEveryTime) {
    trust.trusted = false;
    setConfig(runConfig(1.0, 2));
    store->start();
    store->start();
    EXPECT_EQ(workspace.openedUrls,
              (std::vector<std::string>{"help:synthetic-input", "help:synthetic-input"}));
    EXPECT_EQ(runtime().status, ClickerStatus::error);
    EXPECT_EQ(runtime().errorMessage, PermissionChecker::permissionErrorMessage());
    EXPECT_FALSE(store->hasAccessibilityPermission().get());
    EXPECT_EQ(trust.promptRequests, 0);
    actor.advance(10s);
    EXPECT_TRUE(engineQueue->submittedAt.empty());
}

TEST_F(RunControlTest, StartReplacesTheRunStateInOneChange) {
    completeRun();
    auto config = runConfig(1.0, 5);
    config.startDelaySeconds = 2.0;
    setConfig(config);
    std::vector<TolvoRuntime> seen;
    const auto token = store->runtime().sink([&](const TolvoRuntime& run) { seen.push_back(run); });
    seen.clear();
    countNotifications();

    store->start();
    // The permission flag, then the run state whole.
    EXPECT_EQ(notifications, 2);
    ASSERT_EQ(seen.size(), 1u);
    TolvoRuntime expected;
    expected.status = ClickerStatus::delayed;
    expected.clicksRemaining = 5;
    expected.startedAt = actor.wallNow();
    expected.countdownRemaining = 2.0;
    EXPECT_EQ(seen.front(), expected);
    EXPECT_TRUE(store->hasAccessibilityPermission().get());
}

TEST_F(RunControlTest, StopWhileIdleWritesItsFourFields) {
    countNotifications();
    store->stop();
    EXPECT_EQ(notifications, 4);
    EXPECT_EQ(runtime(), TolvoRuntime::initial());
}

TEST_F(RunControlTest, StopAfterCompletionKeepsTheFinishedRun) {
    completeRun();
    const TolvoRuntime finished = runtime();
    countNotifications();
    store->stop();
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(runtime(), finished);
}

TEST_F(RunControlTest, StopInErrorGoesIdleAndKeepsTheMessage) {
    trust.trusted = false;
    store->start();
    store->stop();
    EXPECT_EQ(runtime().status, ClickerStatus::idle);
    EXPECT_EQ(runtime().errorMessage, PermissionChecker::permissionErrorMessage());
}

TEST_F(RunControlTest, ToggleStartsFromIdleCompletedAndErrorAndStopsARun) {
    setConfig(runConfig(1.0, 2));
    store->toggleStartStop();
    EXPECT_EQ(runtime().status, ClickerStatus::running);
    store->toggleStartStop();
    EXPECT_EQ(runtime().status, ClickerStatus::idle);

    store->toggleStartStop();
    actor.advance(5s);
    ASSERT_EQ(runtime().status, ClickerStatus::completed);
    store->toggleStartStop();
    EXPECT_EQ(runtime().status, ClickerStatus::running);
    EXPECT_EQ(runtime().clicksCompleted, 0);

    trust.trusted = false;
    store->stop();
    store->toggleStartStop();
    ASSERT_EQ(runtime().status, ClickerStatus::error);
    trust.trusted = true;
    auto delayed = runConfig(1.0, 2);
    delayed.startDelaySeconds = 1.0;
    setConfig(delayed);
    store->toggleStartStop();
    EXPECT_EQ(runtime().status, ClickerStatus::delayed);
    store->toggleStartStop();
    EXPECT_EQ(runtime().status, ClickerStatus::idle);
}

TEST_F(RunControlTest, RefreshPermissionWhenTrustedClearsAnyError) {
    auto invalid = runConfig(0.0, 2);
    setConfig(invalid);
    store->start();
    ASSERT_EQ(runtime().status, ClickerStatus::error);

    store->refreshPermission();
    EXPECT_EQ(runtime().status, ClickerStatus::idle);
    EXPECT_EQ(runtime().errorMessage, std::nullopt);
    EXPECT_EQ(trust.promptRequests, 0);
    EXPECT_TRUE(store->hasAccessibilityPermission().get());
}

TEST_F(RunControlTest, RefreshPermissionWhenNotTrustedAsksForThePromptAndChangesNothingElse) {
    trust.trusted = false;
    store->start();
    const TolvoRuntime refused = runtime();
    store->refreshPermission();
    EXPECT_EQ(trust.promptRequests, 1);
    EXPECT_FALSE(store->hasAccessibilityPermission().get());
    EXPECT_EQ(runtime(), refused);
}

TEST_F(RunControlTest, ThePermissionIsReadOnceAtConstructionWithoutAPrompt) {
    trust.trusted = false;
    trust.checks = 0;
    store.reset();
    makeStore();
    EXPECT_EQ(trust.checks, 1);
    EXPECT_EQ(trust.promptRequests, 0);
    EXPECT_FALSE(store->hasAccessibilityPermission().get());
}

TEST_F(RunControlTest, OpenAccessibilitySettingsOpensThePage) {
    store->openAccessibilitySettings();
    EXPECT_EQ(workspace.openedUrls, (std::vector<std::string>{"help:synthetic-input"}));
}

} // namespace
} // namespace tolvo
