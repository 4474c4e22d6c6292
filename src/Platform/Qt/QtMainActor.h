#pragma once

#include "Platform/Tasks/MainActor.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

class QSocketNotifier;

namespace tolvo {

// The main actor on the Qt event loop of the thread that creates it.
//
// Posted jobs are queued calls on the loop, in posting order. Timers are kept in one schedule
// and share one timerfd (CLOCK_MONOTONIC, nanoseconds, armed at the earliest due time), because
// Qt's own timers round to milliseconds; a job runs only once now() has reached its due time.
// Descriptor watches are socket notifiers.
class QtMainActor final : public QObject, public MainActor {
    Q_OBJECT

public:
    explicit QtMainActor(QObject* parent = nullptr);
    ~QtMainActor() override;
    Q_DISABLE_COPY_MOVE(QtMainActor)

    // Safe to call from any thread: the job still runs on the loop's thread.
    void post(Job job) override;
    TimerId runAfter(std::chrono::nanoseconds delay, Job job) override;
    void cancel(TimerId timer) override;
    WatchId watchReadable(int fd, Job onReadable) override;
    void unwatch(WatchId watch) override;
    MonotonicTime now() const override;
    Date wallNow() const override;

private:
    struct Key {
        MonotonicTime due;
        std::uint64_t sequence;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Watch {
        QSocketNotifier* notifier;
        std::shared_ptr<Job> job;
    };

    void onTimerFdReadable();
    void runDueTimers();
    void armTimerFd();

    int m_timerFd = -1;
    QSocketNotifier* m_timerNotifier = nullptr;
    std::uint64_t m_nextSequence = 1;
    std::map<Key, Job> m_timers;
    std::map<std::uint64_t, Key> m_timerKeys;
    MonotonicTime m_armedFor = MonotonicTime::max();
    std::uint64_t m_nextWatch = 1;
    std::map<std::uint64_t, Watch> m_watches;
};

} // namespace tolvo
