#include "Platform/Qt/QtMainActor.h"

#include <QMetaObject>
#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
#include <stdexcept>
#include <sys/timerfd.h>
#include <unistd.h>

namespace tolvo {

namespace {

// steady_clock is CLOCK_MONOTONIC on Linux, so due times and the timerfd share one clock.
timespec toTimespec(MonotonicTime time) {
    const auto since = time.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds);
    timespec result{};
    result.tv_sec = static_cast<time_t>(seconds.count());
    result.tv_nsec = static_cast<long>(nanoseconds.count());
    return result;
}

} // namespace

QtMainActor::QtMainActor(QObject* parent)
    : QObject(parent) {
    m_timerFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd < 0) {
        throw std::runtime_error("timerfd_create failed");
    }
    m_timerNotifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
    connect(m_timerNotifier, &QSocketNotifier::activated, this, &QtMainActor::onTimerFdReadable);
}

QtMainActor::~QtMainActor() {
    delete m_timerNotifier;
    for (auto& [id, watch] : m_watches) {
        delete watch.notifier;
    }
    close(m_timerFd);
}

void QtMainActor::post(Job job) {
    QMetaObject::invokeMethod(this, std::move(job), Qt::QueuedConnection);
}

MainActor::TimerId QtMainActor::runAfter(std::chrono::nanoseconds delay, Job job) {
    const Key key{now() + std::max(delay, std::chrono::nanoseconds{0}), m_nextSequence++};
    m_timers.emplace(key, std::move(job));
    m_timerKeys.emplace(key.sequence, key);
    armTimerFd();
    return TimerId{key.sequence};
}

void QtMainActor::cancel(TimerId timer) {
    const auto found = m_timerKeys.find(static_cast<std::uint64_t>(timer));
    if (found == m_timerKeys.end()) {
        return;
    }
    m_timers.erase(found->second);
    m_timerKeys.erase(found);
    // The timerfd may stay armed for the cancelled job; waking for nothing is harmless.
}

MainActor::WatchId QtMainActor::watchReadable(int fd, Job onReadable) {
    const std::uint64_t id = m_nextWatch++;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    auto job = std::make_shared<Job>(std::move(onReadable));
    connect(notifier, &QSocketNotifier::activated, this, [job] {
        // A copy keeps the job alive if it unwatches itself.
        const std::shared_ptr<Job> keep = job;
        (*keep)();
    });
    m_watches.emplace(id, Watch{notifier, std::move(job)});
    return WatchId{id};
}

void QtMainActor::unwatch(WatchId watch) {
    const auto found = m_watches.find(static_cast<std::uint64_t>(watch));
    if (found == m_watches.end()) {
        return;
    }
    // The notifier may be the one whose signal is being delivered right now.
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    m_watches.erase(found);
}

MonotonicTime QtMainActor::now() const {
    return MonotonicClock::now();
}

Date QtMainActor::wallNow() const {
    return std::chrono::system_clock::now();
}

void QtMainActor::onTimerFdReadable() {
    std::uint64_t expirations = 0;
    while (read(m_timerFd, &expirations, sizeof expirations) < 0 && errno == EINTR) {
    }
    m_armedFor = MonotonicTime::max();
    runDueTimers();
    armTimerFd();
}

void QtMainActor::runDueTimers() {
    // Only jobs already due when this turn began run now; a job that schedules another for
    // "now" gets it on a later turn, so a zero-delay loop cannot starve the event loop.
    const MonotonicTime limit = now();
    while (!m_timers.empty()) {
        const auto first = m_timers.begin();
        if (first->first.due > limit) {
            break;
        }
        Job job = std::move(first->second);
        m_timerKeys.erase(first->first.sequence);
        m_timers.erase(first);
        job();
    }
}

void QtMainActor::armTimerFd() {
    if (m_timers.empty()) {
        return;
    }
    const MonotonicTime due = m_timers.begin()->first.due;
    if (due >= m_armedFor) {
        return;
    }
    itimerspec spec{};
    spec.it_value = toTimespec(due);
    // An all-zero value would disarm the timer instead of firing it.
    if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0) {
        spec.it_value.tv_nsec = 1;
    }
    timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &spec, nullptr);
    m_armedFor = due;
}

} // namespace tolvo
