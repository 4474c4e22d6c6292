#include "StoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

namespace tolvo {
namespace {

MATCHER(NearlyEqual, "") {
    return std::abs(std::get<0>(arg) - std::get<1>(arg)) < 1e-6;
}

class ClickLoopTest : public StoreFixture {
protected:
    void SetUp() override { makeStore(); }

    const std::vector<double>& clickTimes() const { return engineQueue->submittedAt; }
};

TEST_F(ClickLoopTest, CountsDownInTenthsThenRunsAndClicksAtOnce) {
    auto config = runConfig(7.0, 5);
    config.startDelaySeconds = 3.0;
    setConfig(config);
    std::vector<double> countdown;
    std::vector<std::string> statusAtCountdownEnd;
    const auto token = store->runtime().sink([&](const TolvoRuntime& run) {
        if (run.countdownRemaining &&
            (countdown.empty() || countdown.back() != *run.countdownRemaining))
            countdown.push_back(*run.countdownRemaining);
    });

    store->start();
    EXPECT_EQ(runtime().status, ClickerStatus::delayed);
    EXPECT_EQ(runtime().countdownRemaining, 3.0);
    actor.advance(2999ms);
    EXPECT_EQ(runtime().status, ClickerStatus::delayed);
    EXPECT_TRUE(clickTimes().empty());

    actor.advance(1ms);
    EXPECT_EQ(runtime().status, ClickerStatus::running);
    EXPECT_EQ(runtime().countdownRemaining, std::nullopt);
    EXPECT_THAT(clickTimes(), ElementsAre(DoubleNear(3.0, 1e-9)));

    std::vector<double> expected;
    for (int tenths = 30; tenths >= 1; --tenths)
        expected.push_back(tenths / 10.0);
    EXPECT_THAT(countdown, Pointwise(NearlyEqual(), expected));
}

// Names the fields that differ between two run states; "-" for a write of the same value.
std::string changedFields(const TolvoRuntime& before, const TolvoRuntime& after) {
    std::string names;
    const auto note = [&names](bool changed, const char* name) {
        if (!changed)
            return;
        if (!names.empty())
            names += ",";
        names += name;
    };
    note(before.status != after.status, "status");
    note(before.clicksCompleted != after.clicksCompleted, "clicksCompleted");
    note(before.clicksRemaining != after.clicksRemaining, "clicksRemaining");
    note(before.startedAt != after.startedAt, "startedAt");
    note(before.nextClickAt != after.nextClickAt, "nextClickAt");
    note(before.countdownRemaining != after.countdownRemaining, "countdownRemaining");
    note(before.errorMessage != after.errorMessage, "errorMessage");
    note(before.stationaryWaitActive != after.stationaryWaitActive, "stationaryWaitActive");
    return names.empty() ? "-" : names;
}

TEST_F(ClickLoopTest, WritesTheRunStateOneFieldAtATimeInItsOrder) {
    auto config = runConfig(1.0, 2);
    config.startDelaySeconds = 0.2;
    config.requireStationaryMouse = true;
    config.stationarySeconds = 0.1;
    setConfig(config);
    std::vector<std::string> writes;
    TolvoRuntime previous = runtime();
    const auto token = store->runtime().sink([&](const TolvoRuntime& run) {
        writes.push_back(changedFields(previous, run));
        previous = run;
    });
    writes.clear();
    countNotifications();

    store->start();
    actor.advance(5s);

    const std::vector<std::string> expected{
        // start() replaces the run state whole.
        "status,clicksRemaining,startedAt,countdownRemaining",
        // Two countdown ticks (the first writes the same value), then the end of the delay.
        "-", "countdownRemaining", "countdownRemaining", "status",
        // The first pass: stillness wait, no schedule wait, the click's counters.
        "stationaryWaitActive", "stationaryWaitActive", "clicksCompleted", "clicksRemaining",
        // The second pass waits for its scheduled time.
        "stationaryWaitActive", "stationaryWaitActive", "nextClickAt", "clicksCompleted",
        "clicksRemaining",
        // Completion; the remaining count was already 0.
        "status", "nextClickAt", "-"};
    EXPECT_EQ(writes, expected);
    // The permission flag, one notification for each write, and the flag that holds Start back
    // while the run's clicks land.
    EXPECT_EQ(notifications, 2 + static_cast<int>(expected.size()));
    EXPECT_THAT(clickTimes(), Pointwise(NearlyEqual(), std::vector<double>{0.36, 1.2}));
}

TEST_F(ClickLoopTest, NoDelayRunsAtOnceWithoutACountdown) {
    setConfig(runConfig(7.0, 5));
    store->start();
    EXPECT_EQ(runtime().status, ClickerStatus::running);
    EXPECT_EQ(runtime().countdownRemaining, std::nullopt);
    EXPECT_TRUE(clickTimes().empty()) << "the first step runs on a later turn";
    actor.runUntilIdle();
    EXPECT_THAT(clickTimes(), ElementsAre(0.0));
    EXPECT_EQ(runtime().clicksCompleted, 1);
    EXPECT_EQ(runtime().clicksRemaining, 4);
    EXPECT_EQ(runtime().nextClickAt, actor.wallNow() + 7s) << "the second pass is waiting";
}

TEST_F(ClickLoopTest, AHundredClicksAtSevenSecondsCompleteRightAfterTheLast) {
    setConfig(runConfig(7.0, 100));
    std::vector<std::int64_t> remaining;
    const auto token = store->runtime().sink([&](const TolvoRuntime& run) {
        if (run.clicksRemaining && (remaining.empty() || remaining.back() != *run.clicksRemaining))
            remaining.push_back(*run.clicksRemaining);
    });
    store->start();
    actor.advance(692s);
    EXPECT_EQ(runtime().status, ClickerStatus::running);
    EXPECT_EQ(runtime().clicksCompleted, 99);

    actor.advance(1s);
    EXPECT_EQ(runtime().status, ClickerStatus::completed);
    EXPECT_EQ(runtime().clicksCompleted, 100);
    EXPECT_EQ(runtime().clicksRemaining, 0);
    EXPECT_EQ(runtime().nextClickAt, std::nullopt);
    ASSERT_EQ(clickTimes().size(), 100u);
    EXPECT_DOUBLE_EQ(clickTimes().back() - clickTimes().front(), 693.0);
    for (std::size_t i = 0; i < clickTimes().size(); ++i)
        EXPECT_DOUBLE_EQ(clickTimes()[i], 7.0 * static_cast<double>(i));

    std::vector<std::int64_t> expected;
    for (std::int64_t left = 100; left >= 0; --left)
        expected.push_back(left);
    EXPECT_EQ(remaining, expected);
    EXPECT_EQ(actor.pendingCount(), 0u) << "the loop ended by itself";
    EXPECT_TRUE(store->runtime()->startedAt.has_value());
}

TEST_F(ClickLoopTest, OneClickCompletesAtOnce) {
    setConfig(runConfig(7.0, 1));
    store->start();
    actor.runUntilIdle();
    EXPECT_EQ(clickTimes().size(), 1u);
    EXPECT_EQ(runtime().status, ClickerStatus::completed);
    EXPECT_EQ(runtime().clicksRemaining, 0);
    EXPECT_EQ(runtime().nextClickAt, std::nullopt);
}

TEST_F(ClickLoopTest, ManualRunsGoOnUntilStoppedWithoutARemainingCount) {
    setConfig(runConfig(0.5, std::nullopt));
    std::vector<std::optional<std::int64_t>> remaining;
    const auto token = store->runtime().sink(
        [&](const TolvoRuntime& run) { remaining.push_back(run.clicksRemaining); });
    store->start();
    actor.advance(1h);
    EXPECT_EQ(runtime().status, ClickerStatus::running);
    EXPECT_EQ(clickTimes().size(), 7201u);
    for (const auto& left : remaining)
        ASSERT_EQ(left, std::nullopt);
}

TEST_F(ClickLoopTest, TheClickSoundFollowsEachClickWhenAskedFor) {
    auto config = runConfig(1.0, 3);
    config.playClickSound = true;
    setConfig(config);
    store->start();
    actor.advance(10s);
    EXPECT_EQ(*sounds.soundCalls,
              (std::vector<std::string>{"stop", "play", "stop", "play", "stop", "play"}));
}

struct StillnessCase {
    const char* name;
    double stillSeconds;
    double interval;
    std::vector<double> expectedClicks;
    friend void PrintTo(const StillnessCase& c, std::ostream* os) { *os << c.name; }
};

class StillnessSchedule : public ClickLoopTest,
                          public ::testing::WithParamInterface<StillnessCase> {};

// The pointer rests from the start; polls come every 0.08 s, so stillness is seen on the first
// poll at or after the configured seconds.
TEST_P(StillnessSchedule, FirstClickWaitsForStillnessThenTheScheduleHolds) {
    auto config = runConfig(GetParam().interval, std::nullopt);
    config.requireStationaryMouse = true;
    config.stationarySeconds = GetParam().stillSeconds;
    setConfig(config);
    store->start();
    actor.advance(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(GetParam().expectedClicks.back() + 0.01)));
    EXPECT_THAT(clickTimes(), Pointwise(NearlyEqual(), GetParam().expectedClicks));
}

INSTANTIATE_TEST_SUITE_P(
    ClickLoop, StillnessSchedule,
    ::testing::Values(
        StillnessCase{"FiveSecondsStillThirtySecondInterval", 5.0, 30.0, {5.04, 30.0, 60.0, 90.0}},
        StillnessCase{
            "OneSecondStillHalfSecondInterval", 1.0, 0.5, {1.04, 1.04, 1.54, 2.04, 2.54}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ClickLoopTest, AMovingPointerHoldsClickingUntilItRestsAgain) {
    auto config = runConfig(0.5, std::nullopt);
    config.requireStationaryMouse = true;
    config.stationarySeconds = 1.0;
    setConfig(config);
    store->start();
    actor.advance(2s);
    EXPECT_FALSE(runtime().stationaryWaitActive) << "a still pointer clears the flag each pass";

    // Move on every poll for a while. The click due at 2.04 s had its stillness already.
    std::size_t clicksBefore = 0;
    for (int step = 0; step < 20; ++step) {
        mouseLocation.position.x += 10.0;
        actor.advance(80ms);
        if (step == 0)
            clicksBefore = clickTimes().size();
        EXPECT_TRUE(runtime().stationaryWaitActive);
    }
    EXPECT_EQ(clickTimes().size(), clicksBefore);
    const double restedAt = seconds();

    actor.advance(1100ms);
    ASSERT_GT(clickTimes().size(), clicksBefore);
    EXPECT_NEAR(clickTimes()[clicksBefore], restedAt + 1.0, 0.081);
    EXPECT_FALSE(runtime().stationaryWaitActive);
}

TEST_F(ClickLoopTest, ABusyMainThreadDoesNotMakeUpMissedClicks) {
    setConfig(runConfig(1.0, std::nullopt));
    store->start();
    actor.runUntilIdle();
    actor.block(3500ms);
    actor.advance(2100ms);
    // The late click, one more at once after the schedule was reset, then one a second.
    EXPECT_THAT(clickTimes(),
                Pointwise(NearlyEqual(), std::vector<double>{0.0, 3.5, 3.5, 4.5, 5.5}));
}

TEST_F(ClickLoopTest, EditsDuringARunReachOnlyTheNextRun) {
    auto config = runConfig(1.0, 3);
    config.mouseButton = MouseButton::left;
    setConfig(config);
    store->start();
    actor.runUntilIdle();

    auto edited = runConfig(10.0, 100);
    edited.mouseButton = MouseButton::right;
    edited.playClickSound = true;
    setConfig(edited);
    actor.advance(5s);

    EXPECT_EQ(runtime().status, ClickerStatus::completed);
    EXPECT_THAT(clickTimes(), ElementsAre(0.0, 1.0, 2.0));
    EXPECT_TRUE(sounds.soundCalls->empty());
    engineQueue->items.drain();
    for (const auto& event : mouseEvents.postedEvents())
        EXPECT_EQ(event.button, 0u);
    EXPECT_EQ(mouseEvents.postedEvents().size(), 6u);
}

TEST_F(ClickLoopTest, NextClickAtIsTheWallClockInstantOfTheMonotonicSchedule) {
    setConfig(runConfig(7.0, std::nullopt));
    const Date wallStart = actor.wallNow();
    store->start();
    EXPECT_EQ(runtime().startedAt, wallStart);
    actor.advance(1s);
    EXPECT_EQ(runtime().nextClickAt, wallStart + 7s);

    // The user sets the clock back an hour: the schedule does not move.
    actor.shiftWallClock(-1h);
    actor.advance(6s);
    EXPECT_THAT(clickTimes(), ElementsAre(0.0, 7.0));
    actor.advance(1s);
    EXPECT_EQ(runtime().nextClickAt, wallStart - 1h + 14s);
}

struct StopCase {
    const char* name;
    double startDelay;
    bool stillness;
    std::chrono::milliseconds stopAt;
    std::size_t clicksBeforeStop;
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class StopDuringAWait : public ClickLoopTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopDuringAWait, EndsTheLoopWithoutAClickOrAnyLaterWrite) {
    auto config = runConfig(7.0, 10);
    config.startDelaySeconds = GetParam().startDelay;
    config.requireStationaryMouse = GetParam().stillness;
    config.stationarySeconds = 5.0;
    setConfig(config);
    store->start();
    actor.advance(GetParam().stopAt);
    ASSERT_EQ(clickTimes().size(), GetParam().clicksBeforeStop);

    store->stop();
    const TolvoRuntime stopped = runtime();
    const int pointerReads = mouseLocation.reads;
    countNotifications();
    actor.advance(1h);

    EXPECT_EQ(clickTimes().size(), GetParam().clicksBeforeStop);
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(runtime(), stopped);
    EXPECT_EQ(runtime().status, ClickerStatus::idle);
    EXPECT_EQ(runtime().countdownRemaining, std::nullopt);
    EXPECT_EQ(runtime().nextClickAt, std::nullopt);
    EXPECT_FALSE(runtime().stationaryWaitActive);
    EXPECT_EQ(mouseLocation.reads, pointerReads) << "the pointer is not sampled again";
    EXPECT_EQ(actor.pendingCount(), 0u) << "the pending sleep was cut short";
    EXPECT_EQ(actor.elapsed(), GetParam().stopAt + 1h);
}

INSTANTIATE_TEST_SUITE_P(ClickLoop, StopDuringAWait,
                         ::testing::Values(StopCase{"Countdown", 3.0, false, 1500ms, 0},
                                           StopCase{"StillnessWait", 0.0, true, 2000ms, 0},
                                           StopCase{"ScheduleWait", 0.0, false, 3000ms, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ClickLoopTest, ANewStartLeavesTheOldLoopNothingToWrite) {
    setConfig(runConfig(7.0, std::nullopt));
    store->start();
    actor.advance(3s);
    store->start();
    actor.advance(10s);
    // The new run clicked at 3 s and 10 s; the old one, due at 7 s, never did.
    EXPECT_THAT(clickTimes(), ElementsAre(0.0, 3.0, 10.0));
    EXPECT_EQ(runtime().clicksCompleted, 2);
}

} // namespace
} // namespace tolvo
