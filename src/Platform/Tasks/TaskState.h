#pragma once

#include "Platform/Tasks/MainActor.h"

#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>

namespace tolvo {

// The shared core of one started task: its coroutine frame, its cancellation request and the
// timer of the sleep it is suspended in. Handles share it; so does the one job pending on the
// main actor that will resume the task next. When that job is dropped without running (the actor
// went away with it), nothing can resume the task any more and its frame is destroyed, which
// releases whatever the body holds.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState(MainActor& actor, std::coroutine_handle<> frame);
    ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    MainActor& actor() const { return m_actor; }

    // Posts the first step; the body never runs inside the call that starts it.
    void schedule();
    // Suspends the body for `delay`, or only until a later turn when the task is cancelled.
    void sleep(std::chrono::nanoseconds delay);
    // A request the body reads; a pending sleep wakes on the next turn.
    void cancel();

    bool isCancelled() const { return m_cancelled; }
    bool isFinished() const { return m_finished; }

private:
    class Continuation;

    void resumeNow(const std::shared_ptr<Continuation>& continuation);
    void dropFrame();
    std::shared_ptr<Continuation> makeContinuation();

    MainActor& m_actor;
    std::coroutine_handle<> m_frame;
    bool m_cancelled = false;
    bool m_finished = false;
    // Not owning: the job that holds the continuation owns it.
    std::weak_ptr<Continuation> m_pending;
    std::optional<MainActor::TimerId> m_sleepTimer;
};

} // namespace tolvo
