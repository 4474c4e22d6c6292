#pragma once

#include "Platform/Tasks/MainActor.h"
#include "Platform/Tasks/TaskHandle.h"

#include <coroutine>

namespace tolvo {

class TaskState;

// A coroutine that runs on the main actor, one step per turn of its loop: write the body as a
// function returning Task, then start() it. Nothing runs until it is started, and starting
// never runs the body inline.
//
// The frame holds the body's parameters; a lambda's captures are not part of it, so pass state
// to the body as parameters, not as captures of a lambda coroutine.
class Task {
public:
    struct promise_type {
        TaskState* state = nullptr;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    // `co_await Task::current()` gives the running task's own handle, for its cancellation.
    struct CurrentAwaiter {
        TaskState* state = nullptr;

        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> frame) noexcept;
        TaskHandle await_resume() const;
    };

    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // Binds the task to `actor` and posts its first step there.
    TaskHandle start(MainActor& actor) &&;

    static CurrentAwaiter current() { return {}; }

private:
    explicit Task(std::coroutine_handle<promise_type> frame)
        : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

} // namespace tolvo
