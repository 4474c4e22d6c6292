#include "Services/MouseTracker.h"

#include "FakeMouseLocation.h"
#include "VirtualMainActor.h"

#include <chrono>
#include <gtest/gtest.h>

namespace tolvo {
namespace {

using namespace std::chrono_literals;

class MouseTrackerTest : public ::testing::Test {
protected:
    // Moves the pointer to `to`, lets `after` pass, then asks for `seconds` of stillness.
    bool sampleAt(Point to, std::chrono::nanoseconds after, double seconds) {
        pointer.position = to;
        clock.advance(after);
        return tracker.hasBeenStationary(seconds);
    }

    VirtualMainActor clock;
    FakeMouseLocation pointer;
    MouseTracker tracker{pointer, clock};
};

TEST_F(MouseTrackerTest, FirstSampleAnswersFalseWhateverTheSecondsAsked) {
    for (const double seconds : {1.0, 0.0, -5.0}) {
        tracker.reset();
        EXPECT_FALSE(tracker.hasBeenStationary(seconds)) << seconds;
    }
}

TEST_F(MouseTrackerTest, ZeroSecondsAnswersTrueFromTheSecondStillSample) {
    EXPECT_FALSE(sampleAt({10, 10}, 0ns, 0.0));
    EXPECT_TRUE(sampleAt({10, 10}, 0ns, 0.0));
    EXPECT_TRUE(sampleAt({11, 11}, 80ms, 0.0));
    EXPECT_FALSE(sampleAt({20, 10}, 80ms, 0.0));
    EXPECT_TRUE(sampleAt({20, 10}, 80ms, 0.0));
}

TEST_F(MouseTrackerTest, AtRestTurnsTrueAtTheFirstSampleThatIsOldEnough) {
    EXPECT_FALSE(sampleAt({0, 0}, 0ns, 1.0));
    int samples = 0;
    while (!sampleAt({0, 0}, 80ms, 1.0)) {
        ++samples;
    }
    // 13 polls of 80 ms make 1.04 s, the first at least 1 s after the stretch began.
    EXPECT_EQ(samples, 12);
    EXPECT_EQ(clock.elapsed(), 13 * 80ms);
}

TEST_F(MouseTrackerTest, ExactlyTheRequiredSecondsCounts) {
    EXPECT_FALSE(sampleAt({0, 0}, 0ns, 0.5));
    EXPECT_FALSE(sampleAt({0, 0}, 499ms, 0.5));
    EXPECT_TRUE(sampleAt({0, 0}, 1ms, 0.5));
}

struct StepCase {
    const char* name;
    Point step;
    bool still;
};

class MouseTrackerSteps : public MouseTrackerTest,
                          public ::testing::WithParamInterface<StepCase> {};

TEST_P(MouseTrackerSteps, OnlyAStepLongerThanTwoPointsStartsANewStretch) {
    const StepCase c = GetParam();
    EXPECT_FALSE(sampleAt({100, 100}, 0ns, 1.0));
    EXPECT_FALSE(sampleAt({100, 100}, 600ms, 1.0));
    // The step lands 1.2 s after the stretch began: still means it already counts.
    EXPECT_EQ(sampleAt({100 + c.step.x, 100 + c.step.y}, 600ms, 1.0), c.still);
    // A new stretch began at the step when it moved; a still pointer then needs a full second.
    EXPECT_EQ(sampleAt({100 + c.step.x, 100 + c.step.y}, 900ms, 1.0), c.still);
    EXPECT_TRUE(sampleAt({100 + c.step.x, 100 + c.step.y}, 100ms, 1.0));
}

INSTANTIATE_TEST_SUITE_P(, MouseTrackerSteps,
                         ::testing::Values(StepCase{"None", {0.0, 0.0}, true},
                                           StepCase{"ExactlyTwo", {2.0, 0.0}, true},
                                           StepCase{"ExactlyTwoBackwards", {0.0, -2.0}, true},
                                           StepCase{"DiagonalUnderTwo", {1.4, 1.4}, true},
                                           StepCase{"JustOverTwo", {2.01, 0.0}, false},
                                           StepCase{"DiagonalOverTwo", {1.5, 1.5}, false},
                                           StepCase{"Far", {-300.0, 40.0}, false}),
                         [](const ::testing::TestParamInfo<StepCase>& row) {
                             return row.param.name;
                         });

TEST_F(MouseTrackerTest, CreepingByTwoPointsAtATimeStaysStill) {
    EXPECT_FALSE(sampleAt({0, 0}, 0ns, 1.0));
    bool answer = false;
    for (int i = 1; i <= 20; ++i) {
        answer = sampleAt({2.0 * i, 0}, 80ms, 1.0);
    }
    // 40 points travelled in all, never more than 2 between samples.
    EXPECT_TRUE(answer);
}

TEST_F(MouseTrackerTest, MovingAwayAndBackBetweenSamplesCountsAsStill) {
    EXPECT_FALSE(sampleAt({50, 50}, 0ns, 0.5));
    pointer.position = {400, 400};
    EXPECT_TRUE(sampleAt({50, 50}, 600ms, 0.5));
}

TEST_F(MouseTrackerTest, ResetStartsOver) {
    EXPECT_FALSE(sampleAt({0, 0}, 0ns, 1.0));
    EXPECT_TRUE(sampleAt({0, 0}, 2s, 1.0));
    tracker.reset();
    EXPECT_FALSE(sampleAt({0, 0}, 0ns, 1.0));
    EXPECT_FALSE(sampleAt({0, 0}, 500ms, 1.0));
    EXPECT_TRUE(sampleAt({0, 0}, 500ms, 1.0));
}

TEST_F(MouseTrackerTest, DatesFollowTheMonotonicClockNotTheWallClock) {
    EXPECT_FALSE(sampleAt({0, 0}, 0ns, 1.0));
    clock.shiftWallClock(std::chrono::hours(-2));
    EXPECT_FALSE(sampleAt({0, 0}, 500ms, 1.0));
    clock.shiftWallClock(std::chrono::hours(4));
    EXPECT_FALSE(sampleAt({0, 0}, 100ms, 1.0));
    EXPECT_TRUE(sampleAt({0, 0}, 400ms, 1.0));
}

TEST_F(MouseTrackerTest, EachQuestionReadsThePointerOnce) {
    tracker.hasBeenStationary(1.0);
    tracker.hasBeenStationary(1.0);
    EXPECT_EQ(pointer.reads, 2);
}

} // namespace
} // namespace tolvo
