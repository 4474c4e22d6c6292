#include "StoreFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

// A run's last clicks may still be on their way when the run ends; the Start button waits for
// them. clicksSettling goes up when a run that clicked ends, and down only once the engine has
// posted every click handed to it and 200 ms have passed since.
class ClicksSettlingTest : public StoreFixture {
protected:
    void SetUp() override { makeStore(); }

    bool settling() const { return store->clicksSettling().get(); }
    std::size_t clicks() const { return engineQueue->submittedAt.size(); }
    void postQueuedClicks() {
        engineQueue->items.drain();
        actor.runUntilIdle();
    }
};

struct RunEnd {
    const char* name;
    std::function<void(ClicksSettlingTest&)> end;
    std::size_t clicks;
};

class HowARunEnds : public ClicksSettlingTest, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(HowARunEnds, HoldsUntilTheEnginePostedTheLastClickAndTheSettleTimePassed) {
    GetParam().end(*this);
    ASSERT_EQ(clicks(), GetParam().clicks);
    EXPECT_TRUE(settling());

    // However long the engine takes, the flag waits for it.
    actor.advance(1h);
    EXPECT_TRUE(settling());

    postQueuedClicks();
    actor.advance(199ms);
    EXPECT_TRUE(settling());
    actor.advance(1ms);
    EXPECT_FALSE(settling());
}

INSTANTIATE_TEST_SUITE_P(
    ClicksSettling, HowARunEnds,
    ::testing::Values(RunEnd{"Completed",
                             [](ClicksSettlingTest& fixture) {
                                 fixture.setConfig(StoreHarness::runConfig(0.05, 3));
                                 fixture.store->toggleStartStop();
                                 fixture.actor.advance(1s);
                                 ASSERT_EQ(fixture.runtime().status, ClickerStatus::completed);
                             },
                             3},
                      RunEnd{"StoppedByTheShortcut",
                             [](ClicksSettlingTest& fixture) {
                                 fixture.setConfig(StoreHarness::runConfig(1.0, std::nullopt));
                                 fixture.store->toggleStartStop();
                                 fixture.actor.advance(2500ms);
                                 fixture.store->toggleStartStop();
                                 ASSERT_EQ(fixture.runtime().status, ClickerStatus::idle);
                             },
                             3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ClicksSettlingTest, ClicksPostedLongBeforeTheEndHoldOnlyForTheSettleTime) {
    setConfig(runConfig(10.0, std::nullopt));
    store->start();
    actor.runUntilIdle();
    postQueuedClicks();
    actor.advance(5s);
    store->stop();
    EXPECT_TRUE(settling());
    actor.advance(200ms);
    EXPECT_FALSE(settling());
}

TEST_F(ClicksSettlingTest, ARunThatNeverClickedHoldsNothing) {
    auto delayed = runConfig(1.0, 3);
    delayed.startDelaySeconds = 3.0;
    setConfig(delayed);
    store->start();
    actor.advance(1s);
    store->stop();
    store->stop();
    EXPECT_FALSE(settling());
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(ClicksSettlingTest, AnEarlierRunsSettlingNeverLowersTheFlagForALaterOne) {
    setConfig(runConfig(0.05, 2));
    store->start();
    actor.advance(1s);
    postQueuedClicks();
    actor.advance(100ms);

    // A new run by the shortcut, ended before its clicks are posted.
    setConfig(runConfig(0.05, std::nullopt));
    store->toggleStartStop();
    actor.advance(120ms);
    store->toggleStartStop();
    ASSERT_EQ(clicks(), 5u);
    actor.advance(1s);
    EXPECT_TRUE(settling());

    postQueuedClicks();
    actor.advance(200ms);
    EXPECT_FALSE(settling());
}

TEST_F(ClicksSettlingTest, RaisingAndLoweringEachNotifyOnce) {
    setConfig(runConfig(0.05, 1));
    store->start();
    actor.advance(1s);
    countNotifications();
    store->stop();
    postQueuedClicks();
    actor.advance(1s);
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(settling());
}

} // namespace
} // namespace tolvo
