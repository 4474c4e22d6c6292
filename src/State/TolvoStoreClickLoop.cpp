#include "Platform/Tasks/MainActor.h"
#include "Platform/Tasks/SleepAwaiter.h"
#include "State/TolvoStore.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tolvo {
namespace {

constexpr std::chrono::nanoseconds countdownTick{100'000'000};
constexpr std::chrono::nanoseconds stillnessPoll{80'000'000};

// Truncated toward zero; the configuration's limits keep every value far from overflowing.
std::chrono::nanoseconds toNanoseconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(seconds));
}

double toSeconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

void TolvoStore::startLoop() {
    if (m_loopTask)
        m_loopTask->cancel();
    m_loopTask = clickLoop(weak_from_this(), m_config.get()).start(m_mainActor);
}

// Schedules are kept on the monotonic clock, so a change of the wall clock neither stalls nor
// rushes a run; the wall clock only labels the instants the window shows. After every sleep the
// loop tests for cancellation before it writes anything: stop() has already written the run
// state, and a newer run may own it.
Task TolvoStore::clickLoop(std::weak_ptr<TolvoStore> weakStore, TolvoConfig snapshot) {
    const TaskHandle self = co_await Task::current();
    const std::shared_ptr<TolvoStore> store = weakStore.lock();
    if (!store)
        co_return;
    MainActor& actor = store->m_mainActor;
    Published<TolvoRuntime>& runtime = store->m_runtime;
    const std::optional<std::int64_t> clickLimit =
        snapshot.stopMode == StopMode::afterClicks ? snapshot.maxClicks : std::nullopt;

    if (snapshot.startDelaySeconds > 0) {
        const MonotonicTime target = actor.now() + toNanoseconds(snapshot.startDelaySeconds);
        while (actor.now() < target && !self.isCancelled()) {
            runtime.set(&TolvoRuntime::countdownRemaining,
                        std::max(0.0, toSeconds(target - actor.now())));
            co_await sleep(countdownTick);
        }
        if (self.isCancelled())
            co_return;
        runtime.set(&TolvoRuntime::countdownRemaining, std::nullopt);
        runtime.set(&TolvoRuntime::status, ClickerStatus::running);
    }

    const std::chrono::nanoseconds interval = toNanoseconds(snapshot.clickIntervalSeconds);
    MonotonicTime nextClick = actor.now();
    for (;;) {
        if (self.isCancelled())
            co_return;
        // The live count, so the limit holds whoever else counted.
        if (clickLimit && runtime->clicksCompleted >= *clickLimit)
            break;

        if (snapshot.requireStationaryMouse) {
            runtime.set(&TolvoRuntime::stationaryWaitActive, true);
            while (!self.isCancelled() &&
                   !store->m_mouseTracker.hasBeenStationary(snapshot.stationarySeconds))
                co_await sleep(stillnessPoll);
            if (self.isCancelled())
                co_return;
            runtime.set(&TolvoRuntime::stationaryWaitActive, false);
        }

        // A click already due is made at once; nextClickAt keeps the last scheduled instant.
        const MonotonicTime now = actor.now();
        if (nextClick > now) {
            const std::chrono::nanoseconds wait = nextClick - now;
            runtime.set(&TolvoRuntime::nextClickAt,
                        actor.wallNow() + std::chrono::duration_cast<Date::duration>(wait));
            co_await sleep(wait);
        }
        if (self.isCancelled())
            co_return;

        store->submitClick(engineButton(snapshot.mouseButton));
        if (snapshot.playClickSound)
            store->m_soundPlayer.playClickTick();
        runtime.set(&TolvoRuntime::clicksCompleted, runtime->clicksCompleted + 1);
        if (clickLimit)
            runtime.set(&TolvoRuntime::clicksRemaining,
                        std::max<std::int64_t>(0, *clickLimit - runtime->clicksCompleted));

        // Each click is due one interval after the one before was scheduled, so lateness in
        // waking never adds up; a loop that fell behind clicks at once and never makes up.
        nextClick += interval;
        if (nextClick < actor.now())
            nextClick = actor.now();
    }

    store->settleClicks();
    runtime.set(&TolvoRuntime::status, ClickerStatus::completed);
    runtime.set(&TolvoRuntime::nextClickAt, std::nullopt);
    runtime.set(&TolvoRuntime::clicksRemaining, std::int64_t{0});
}

} // namespace tolvo
