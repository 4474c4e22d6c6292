#include "WholeProgram/ClickSchedule.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tolvo {
namespace {

using namespace std::chrono_literals;

constexpr auto interval = 10ms;

struct ScheduleCase {
    std::string name;
    // When each press came, in ms after an arbitrary origin; each is released 1 ms later.
    std::vector<double> pressesMs;
    std::size_t expected;
    std::size_t delivered;
    std::size_t inTime;
    double driftMs;
    double meanMs;
    double p99Ms;
    double longestGapMs;
};

void PrintTo(const ScheduleCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<ButtonEvent> clicksAt(const std::vector<double>& pressesMs) {
    // Far from the clock's zero, as real times are.
    const auto origin = std::chrono::steady_clock::time_point(1000s);
    std::vector<ButtonEvent> events;
    for (const double at : pressesMs) {
        const auto when = origin + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::duration<double, std::milli>(at));
        const auto serverTime = static_cast<unsigned long>(5000 + at);
        events.push_back({true, 1, serverTime, when});
        events.push_back({false, 1, serverTime + 1, when + 1ms});
    }
    return events;
}

class ClickScheduleTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ClickScheduleTest, MeasuresPressesAgainstTheScheduleOfTheFirst) {
    const ScheduleCase& c = GetParam();
    const auto schedule = ClickSchedule::of(clicksAt(c.pressesMs), c.expected, interval);
    ASSERT_TRUE(schedule.has_value());
    EXPECT_EQ(schedule->expected, c.expected);
    EXPECT_EQ(schedule->delivered, c.delivered);
    EXPECT_EQ(schedule->released, c.delivered);
    EXPECT_EQ(schedule->inTime, c.inTime);
    EXPECT_NEAR(schedule->driftMs, c.driftMs, 1e-6);
    EXPECT_NEAR(schedule->serverDriftMs, c.driftMs, 1.0);
    EXPECT_NEAR(schedule->meanAbsLatenessMs, c.meanMs, 1e-6);
    EXPECT_NEAR(schedule->p99AbsLatenessMs, c.p99Ms, 1e-6);
    EXPECT_NEAR(schedule->longestGapMs, c.longestGapMs, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ClickScheduleTest,
    testing::Values(
        ScheduleCase{
            "OnSchedule", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, 10, 10, 10, 0, 0, 0, 10},
        // Lost time is never made up: every press after the late one is late by as much.
        ScheduleCase{
            "ShiftedForGood", {0, 10, 20, 30, 40, 65, 75, 85, 95, 105}, 10, 10, 9, 15, 7.5, 15, 25},
        ScheduleCase{"OneLateThenOnTime",
                     {0, 10, 20, 38, 40, 50, 60, 70, 80, 90},
                     10,
                     10,
                     10,
                     0,
                     0.8,
                     8,
                     18},
        // Early counts as much as late.
        ScheduleCase{"Early", {0, 7, 20}, 3, 3, 3, 0, 1, 3, 13},
        ScheduleCase{"FewerThanAsked", {0, 10, 20, 30}, 10, 4, 4, 0, 0, 0, 10},
        // Presses after those asked for (made before the stop took effect) are not counted.
        ScheduleCase{"MoreThanAsked", {0, 10, 20, 31, 45}, 3, 3, 3, 0, 0, 0, 10}),
    [](const testing::TestParamInfo<ScheduleCase>& run) { return run.param.name; });

TEST(ClickScheduleTest, NothingToMeasureWithoutAPress) {
    EXPECT_FALSE(ClickSchedule::of({}, 10, interval).has_value());
    const auto releaseOnly = std::vector<ButtonEvent>{{false, 1, 0, {}}};
    EXPECT_FALSE(ClickSchedule::of(releaseOnly, 10, interval).has_value());
}

TEST(ClickScheduleTest, CountsOnlyReleasesThatFollowACountedPress) {
    std::vector<ButtonEvent> events = clicksAt({0, 10, 20});
    // A release left over from before the run, and a press whose release never came.
    events.insert(events.begin(), ButtonEvent{false, 1, 0, events.front().received - 5ms});
    events.pop_back();
    const auto schedule = ClickSchedule::of(events, 3, interval);
    ASSERT_TRUE(schedule.has_value());
    EXPECT_EQ(schedule->delivered, 3u);
    EXPECT_EQ(schedule->released, 2u);
}

} // namespace
} // namespace tolvo
