#include "VirtualMainActor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

TEST(VirtualMainActor, RunsJobsInDueOrderThenPostingOrderWithTheClockAtEachDueTime) {
    VirtualMainActor actor;
    std::vector<std::string> log;
    auto stamp = [&](const std::string& name) {
        return [&, name] { log.push_back(name + "@" + std::to_string(actor.elapsed().count())); };
    };
    actor.runAfter(30ns, stamp("c"));
    actor.runAfter(10ns, stamp("a"));
    actor.runAfter(10ns, stamp("b"));
    actor.post(stamp("now"));

    actor.advance(100ns);

    EXPECT_EQ(log, (std::vector<std::string>{"now@0", "a@10", "b@10", "c@30"}));
    EXPECT_EQ(actor.elapsed(), 100ns);
}

TEST(VirtualMainActor, CancelledTimersNeverRunAndLateJobsRunAtOnce) {
    VirtualMainActor actor;
    int ran = 0;
    const auto timer = actor.runAfter(5ns, [&] { ran += 1; });
    actor.runAfter(5ns, [&] { ran += 10; });
    actor.cancel(timer);
    actor.block(50ns);

    EXPECT_EQ(actor.runUntilIdle(), 1u);
    EXPECT_EQ(ran, 10);
    EXPECT_EQ(actor.elapsed(), 50ns);
}

TEST(VirtualMainActor, WallClockFollowsMonotonicTimeAndCanJumpAlone) {
    VirtualMainActor actor;
    const auto start = actor.wallNow();
    actor.advance(2s);
    actor.shiftWallClock(-1h);
    EXPECT_EQ(actor.wallNow() - start, 2s - 1h);
    EXPECT_EQ(actor.elapsed(), 2s);
}

} // namespace
} // namespace tolvo
