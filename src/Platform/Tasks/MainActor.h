#pragma once

#include "Platform/Foundation/Date.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace tolvo {

using MonotonicClock = std::chrono::steady_clock;
using MonotonicTime = MonotonicClock::time_point;

// The main thread's executor. Every job runs on the main thread, one at a time, in the order it
// became due; jobs posted for the same moment run in the order they were posted. The
// application runs it on the Qt event loop; tests run it in virtual time.
class MainActor {
public:
    using Job = std::function<void()>;
    enum class TimerId : std::uint64_t {};
    enum class WatchId : std::uint64_t {};

    virtual ~MainActor() = default;

    // Runs the job on a later turn of the loop, never inside this call. Safe to call from any
    // thread (the engine queue's tells the main thread so); everything else is main thread only.
    virtual void post(Job job) = 0;
    // Runs the job once `delay` has passed on the monotonic clock, never before.
    virtual TimerId runAfter(std::chrono::nanoseconds delay, Job job) = 0;
    // A timer that already ran or was cancelled is ignored.
    virtual void cancel(TimerId timer) = 0;

    // Runs `onReadable` on the main thread whenever the descriptor has data to read.
    virtual WatchId watchReadable(int fd, Job onReadable) = 0;
    virtual void unwatch(WatchId watch) = 0;

    // Schedules use the monotonic clock; the wall clock only labels instants for display.
    virtual MonotonicTime now() const = 0;
    virtual Date wallNow() const = 0;
};

} // namespace tolvo
