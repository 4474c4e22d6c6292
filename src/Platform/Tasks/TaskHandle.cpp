#include "Platform/Tasks/TaskHandle.h"

#include "Platform/Tasks/TaskState.h"

namespace tolvo {

TaskHandle::TaskHandle(std::shared_ptr<TaskState> state)
    : m_state(std::move(state)) {}

void TaskHandle::cancel() const {
    m_state->cancel();
}

bool TaskHandle::isCancelled() const {
    return m_state->isCancelled();
}

bool TaskHandle::isFinished() const {
    return m_state->isFinished();
}

} // namespace tolvo
