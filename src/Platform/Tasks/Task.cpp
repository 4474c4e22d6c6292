#include "Platform/Tasks/Task.h"

#include "Platform/Tasks/TaskState.h"

#include <exception>
#include <utility>

namespace tolvo {

void Task::promise_type::unhandled_exception() noexcept {
    // A task body has no caller to report to; an escaping exception is a programming error.
    std::terminate();
}

bool Task::CurrentAwaiter::await_suspend(std::coroutine_handle<promise_type> frame) noexcept {
    state = frame.promise().state;
    return false;
}

TaskHandle Task::CurrentAwaiter::await_resume() const {
    return TaskHandle(state->shared_from_this());
}

Task::Task(Task&& other) noexcept
    : m_frame(std::exchange(other.m_frame, nullptr)) {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (m_frame)
            m_frame.destroy();
        m_frame = std::exchange(other.m_frame, nullptr);
    }
    return *this;
}

Task::~Task() {
    if (m_frame)
        m_frame.destroy();
}

TaskHandle Task::start(MainActor& actor) && {
    auto frame = std::exchange(m_frame, nullptr);
    auto state = std::make_shared<TaskState>(actor, frame);
    frame.promise().state = state.get();
    state->schedule();
    return TaskHandle(std::move(state));
}

} // namespace tolvo
