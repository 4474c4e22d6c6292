#pragma once

#include "Platform/Tasks/MainActor.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tolvo {

// The main actor in virtual time. Nothing runs until the test drives it; driving it runs every
// due job in order of due time (then of posting), with the clocks set to each job's due time,
// so "100 clicks at 7 s" takes milliseconds and lands exactly.
class VirtualMainActor final : public MainActor {
public:
    // The wall clock starts at 2026-01-01 00:00:00 UTC unless told otherwise.
    explicit VirtualMainActor(Date wallStart = defaultWallStart());
    // Drops pending jobs one by one, so what a job releases may still cancel or post.
    ~VirtualMainActor() override;
    VirtualMainActor(const VirtualMainActor&) = delete;
    VirtualMainActor& operator=(const VirtualMainActor&) = delete;

    // From another thread the job waits, in posting order, until the test next drives time.
    void post(Job job) override;
    TimerId runAfter(std::chrono::nanoseconds delay, Job job) override;
    void cancel(TimerId timer) override;
    // Descriptors are never readable in virtual time; watches are kept and can be fired.
    WatchId watchReadable(int fd, Job onReadable) override;
    void unwatch(WatchId watch) override;
    MonotonicTime now() const override { return m_now; }
    Date wallNow() const override;

    // Runs every job due now, also those that the jobs post for now. Returns how many ran.
    std::size_t runUntilIdle();
    // Moves time forward by `duration`, running each job that falls due on the way at its due
    // time, then everything due at the end.
    void advance(std::chrono::nanoseconds duration);
    // Advances to the next pending job and runs it (and anything else due then). False when
    // nothing is pending.
    bool runNext();
    // The main thread is busy: time passes, nothing runs.
    void block(std::chrono::nanoseconds duration) { m_now += duration; }
    // A change of the wall clock (a user setting the date); the monotonic clock is untouched.
    void shiftWallClock(std::chrono::nanoseconds offset) { m_wallOffset += offset; }
    // Runs the job of a descriptor watch, as if its descriptor had become readable.
    void fireWatch(WatchId watch);

    std::size_t pendingCount() const;
    std::chrono::nanoseconds elapsed() const { return m_now - MonotonicTime{}; }

    static Date defaultWallStart();

private:
    struct Key {
        MonotonicTime due;
        std::uint64_t sequence;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    bool runFirstDueAt(MonotonicTime limit);
    // Makes the jobs posted from other threads due now.
    void takeForeignPosts();

    MonotonicTime m_now{};
    Date m_wallStart;
    std::chrono::nanoseconds m_wallOffset{0};
    std::uint64_t m_nextSequence = 1;
    std::map<Key, Job> m_jobs;
    std::map<std::uint64_t, Key> m_timers;
    std::map<std::uint64_t, Job> m_watches;
    std::uint64_t m_nextWatch = 1;
    const std::thread::id m_thread = std::this_thread::get_id();
    mutable std::mutex m_foreignMutex;
    std::vector<Job> m_foreignPosts;
};

} // namespace tolvo
