#pragma once

#include "Platform/Tasks/Task.h"

#include <chrono>
#include <coroutine>

namespace tolvo {

// `co_await sleep(d)` inside a Task: resumes on the main actor once `d` has passed, never
// before. In a cancelled task, or when the task is cancelled meanwhile, it resumes on the next
// turn instead; the body then tests for cancellation itself.
class SleepAwaiter {
public:
    explicit SleepAwaiter(std::chrono::nanoseconds delay)
        : m_delay(delay) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> frame) const;
    void await_resume() const noexcept {}

private:
    std::chrono::nanoseconds m_delay;
};

inline SleepAwaiter sleep(std::chrono::nanoseconds delay) {
    return SleepAwaiter(delay);
}

} // namespace tolvo
