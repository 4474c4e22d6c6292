#include "Platform/Tasks/TaskState.h"

namespace tolvo {

// The right to resume the task once. Whoever drops it unused gives up the task for good.
class TaskState::Continuation {
public:
    explicit Continuation(std::shared_ptr<TaskState> state)
        : m_state(std::move(state)) {}
    ~Continuation() {
        if (!m_used)
            m_state->dropFrame();
    }
    Continuation(const Continuation&) = delete;
    Continuation& operator=(const Continuation&) = delete;

    void run(const std::shared_ptr<Continuation>& self) {
        if (m_used)
            return;
        m_used = true;
        m_state->resumeNow(self);
    }

private:
    std::shared_ptr<TaskState> m_state;
    bool m_used = false;
};

TaskState::TaskState(MainActor& actor, std::coroutine_handle<> frame)
    : m_actor(actor)
    , m_frame(frame) {}

TaskState::~TaskState() {
    dropFrame();
}

std::shared_ptr<TaskState::Continuation> TaskState::makeContinuation() {
    auto continuation = std::make_shared<Continuation>(shared_from_this());
    m_pending = continuation;
    return continuation;
}

void TaskState::schedule() {
    auto continuation = makeContinuation();
    m_actor.post([continuation] { continuation->run(continuation); });
}

void TaskState::sleep(std::chrono::nanoseconds delay) {
    if (m_cancelled) {
        schedule();
        return;
    }
    auto continuation = makeContinuation();
    m_sleepTimer = m_actor.runAfter(delay, [continuation] { continuation->run(continuation); });
}

void TaskState::cancel() {
    if (m_cancelled || m_finished)
        return;
    m_cancelled = true;
    // Holding the continuation here keeps the task alive while its timer job is dropped.
    const auto pending = m_pending.lock();
    if (!pending || !m_sleepTimer)
        return;
    m_actor.cancel(*m_sleepTimer);
    m_sleepTimer.reset();
    m_actor.post([pending] { pending->run(pending); });
}

void TaskState::resumeNow(const std::shared_ptr<Continuation>& continuation) {
    if (m_pending.lock() == continuation)
        m_pending.reset();
    m_sleepTimer.reset();
    if (!m_frame)
        return;
    m_frame.resume();
    if (m_frame && m_frame.done()) {
        m_finished = true;
        // Release what the body holds as soon as it returns, not when the last handle goes.
        dropFrame();
    }
}

void TaskState::dropFrame() {
    if (!m_frame)
        return;
    // Clear first: destroying the frame runs destructors that may reach this task again.
    const auto frame = m_frame;
    m_frame = nullptr;
    frame.destroy();
}

} // namespace tolvo
