#pragma once

#include <memory>

namespace tolvo {

class TaskState;

// A started task, seen from outside (or from its own body through Task::current()).
// Copies refer to the same task. Holding a handle does not keep a task running: a task lives
// while the main actor may still resume it.
class TaskHandle {
public:
    explicit TaskHandle(std::shared_ptr<TaskState> state);

    // Only a request: the body sees it at its next check, and a pending sleep ends at once.
    // Cancelling a finished task has no effect.
    void cancel() const;
    bool isCancelled() const;
    // The body has returned.
    bool isFinished() const;

    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;

private:
    std::shared_ptr<TaskState> m_state;
};

} // namespace tolvo
