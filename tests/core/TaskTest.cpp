#include "Platform/Tasks/Task.h"

#include "Platform/Reactive/Published.h"
#include "Platform/Tasks/SleepAwaiter.h"
#include "VirtualMainActor.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

struct Trace {
    std::vector<std::string> steps;
    std::optional<TaskHandle> self;
};

// Records each step with the virtual time; state comes in as parameters, never as captures.
Task sleeper(VirtualMainActor& actor, std::shared_ptr<Trace> trace,
             std::vector<std::chrono::nanoseconds> sleeps) {
    trace->self = co_await Task::current();
    trace->steps.push_back("begin@" + std::to_string(actor.elapsed().count()));
    for (const auto duration : sleeps) {
        co_await sleep(duration);
        trace->steps.push_back((trace->self->isCancelled() ? "woke-cancelled@" : "woke@") +
                               std::to_string(actor.elapsed().count()));
    }
    trace->steps.push_back("end");
}

class TaskTest : public ::testing::Test {
protected:
    VirtualMainActor actor;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();

    TaskHandle startSleeper(std::vector<std::chrono::nanoseconds> sleeps) {
        return sleeper(actor, trace, std::move(sleeps)).start(actor);
    }
    std::vector<std::string> steps() const { return trace->steps; }
};

TEST_F(TaskTest, StartingPostsTheFirstStepInsteadOfRunningIt) {
    const auto task = startSleeper({});
    EXPECT_TRUE(steps().empty());
    EXPECT_FALSE(task.isFinished());

    actor.runUntilIdle();
    EXPECT_EQ(steps(), (std::vector<std::string>{"begin@0", "end"}));
    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(trace->self, task);
}

TEST_F(TaskTest, SleepWakesAtItsDueTimeAndNeverBefore) {
    startSleeper({100ns, 30ns});
    actor.runUntilIdle();
    actor.advance(99ns);
    EXPECT_EQ(steps(), (std::vector<std::string>{"begin@0"}));

    actor.advance(1ns);
    EXPECT_EQ(steps(), (std::vector<std::string>{"begin@0", "woke@100"}));
    actor.advance(1s);
    EXPECT_EQ(steps(), (std::vector<std::string>{"begin@0", "woke@100", "woke@130", "end"}));
}

TEST_F(TaskTest, CancellingWakesAPendingSleepOnTheNextTurnNotInsideCancel) {
    const auto task = startSleeper({1h, 1h});
    actor.advance(5ns);

    task.cancel();
    EXPECT_EQ(steps(), (std::vector<std::string>{"begin@0"}));
    EXPECT_TRUE(task.isCancelled());

    actor.runUntilIdle();
    // The second sleep begins cancelled, so it too returns at once, on a later turn.
    EXPECT_EQ(steps(),
              (std::vector<std::string>{"begin@0", "woke-cancelled@5", "woke-cancelled@5", "end"}));
    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(actor.pendingCount(), 0u);
}

TEST_F(TaskTest, ATaskCancelledBeforeItsFirstStepStillRunsItAndDoesNotSleep) {
    const auto task = startSleeper({1h});
    task.cancel();
    EXPECT_TRUE(steps().empty());

    actor.runUntilIdle();
    EXPECT_EQ(steps(), (std::vector<std::string>{"begin@0", "woke-cancelled@0", "end"}));
}

TEST_F(TaskTest, CancellingAFinishedTaskChangesNothing) {
    const auto task = startSleeper({});
    actor.runUntilIdle();
    task.cancel();
    EXPECT_FALSE(task.isCancelled());
    EXPECT_TRUE(task.isFinished());
}

Task holdUntilWoken(VirtualMainActor& actor, std::shared_ptr<int> held) {
    co_await sleep(1s);
    (void)actor;
    (void)held;
}

class TaskFrameRelease : public ::testing::Test {
protected:
    std::shared_ptr<int> held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
};

TEST_F(TaskFrameRelease, WhenTheBodyReturnsThoughAHandleRemains) {
    VirtualMainActor actor;
    const auto task = holdUntilWoken(actor, std::move(held)).start(actor);
    actor.advance(1s);
    EXPECT_TRUE(task.isFinished());
    EXPECT_TRUE(watch.expired());
}

TEST_F(TaskFrameRelease, WhenTheActorGoesAwayMidSleep) {
    std::optional<TaskHandle> task;
    {
        VirtualMainActor actor;
        task = holdUntilWoken(actor, std::move(held)).start(actor);
        actor.runUntilIdle();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(task->isFinished());
    task->cancel();
}

// What a dropped frame releases may still reach the actor, as a store's debounce does.
Task holdSubscription(VirtualMainActor& actor, std::shared_ptr<Cancellable> subscription) {
    co_await sleep(1s);
    (void)actor;
    (void)subscription;
}

TEST(TaskFrameReleaseReachingTheActor, IsSafeWhileTheActorGoesAway) {
    auto owner = std::make_unique<ObjectWillChange>();
    auto value = std::make_unique<Published<int>>(*owner, 0);
    std::weak_ptr<Cancellable> watch;
    {
        VirtualMainActor actor;
        auto subscription =
            std::make_shared<Cancellable>(value->publisher().debounce(1h, actor).sink([](int) {}));
        watch = subscription;
        holdSubscription(actor, std::move(subscription)).start(actor);
        actor.runUntilIdle();
    }
    EXPECT_TRUE(watch.expired());
}

TEST_F(TaskFrameRelease, WhenTheActorGoesAwayBeforeTheFirstStep) {
    {
        VirtualMainActor actor;
        holdUntilWoken(actor, std::move(held)).start(actor);
    }
    EXPECT_TRUE(watch.expired());
}

TEST_F(TaskFrameRelease, WhenATaskIsNeverStarted) {
    VirtualMainActor actor;
    { auto unstarted = holdUntilWoken(actor, std::move(held)); }
    EXPECT_TRUE(watch.expired());
}

TEST_F(TaskFrameRelease, WhenCancelledMidSleep) {
    VirtualMainActor actor;
    const auto task = holdUntilWoken(actor, std::move(held)).start(actor);
    actor.runUntilIdle();
    task.cancel();
    actor.runUntilIdle();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(actor.elapsed(), 0ns);
}

// Cancellation is a request: a body that does not look goes on sleeping for real.
Task ignoreCancellation(VirtualMainActor& actor, std::shared_ptr<std::vector<long>> wakes) {
    for (int i = 0; i < 2; ++i) {
        co_await sleep(10ns);
        wakes->push_back(actor.elapsed().count());
    }
}

TEST(TaskCancellation, IsOnlyARequestTheBodyChecks) {
    VirtualMainActor actor;
    auto wakes = std::make_shared<std::vector<long>>();
    const auto task = ignoreCancellation(actor, wakes).start(actor);
    actor.advance(3ns);
    task.cancel();
    actor.advance(1s);
    EXPECT_EQ(*wakes, (std::vector<long>{3, 3}));
    EXPECT_TRUE(task.isFinished());
}

} // namespace
} // namespace tolvo
