#include "Platform/Tasks/SleepAwaiter.h"

#include "Platform/Tasks/TaskState.h"

namespace tolvo {

void SleepAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> frame) const {
    frame.promise().state->sleep(m_delay);
}

} // namespace tolvo
