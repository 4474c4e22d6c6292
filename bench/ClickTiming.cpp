// How punctually clicks land: the store's click loop on the application's main actor, against a
// plain precise QTimer driving the same schedule. Each click's lateness is measured where the
// press reaches the mouse-event port, on the engine thread, against start + k * interval.

#include "FakeAccessibilityTrust.h"
#include "FakeHotkeyService.h"
#include "FakeMouseLocation.h"
#include "FakeSoundLibrary.h"
#include "FakeWorkspace.h"
#include "InMemoryUserDefaults.h"
#include "Platform/Desktop/MouseEventServices.h"
#include "Platform/Qt/QtMainActor.h"
#include "Platform/Tasks/SerialQueue.h"
#include "RecordingLog.h"
#include "Services/ClickEngine.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"
#include "State/TolvoStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tolvo {
namespace {

using namespace std::chrono_literals;

struct Schedule {
    std::chrono::nanoseconds interval;
    int clicks;
};

// About eleven seconds per contender, so the whole run stays well under half a minute.
constexpr std::array schedules{Schedule{10ms, 300}, Schedule{50ms, 60}, Schedule{1s, 6}};

// Times every press on the thread that posts it, and says when the last expected one arrived.
class PressRecorder final : public MouseEventServices {
public:
    void expect(int presses, std::function<void()> onLast) {
        const std::lock_guard lock(m_mutex);
        m_times.clear();
        m_expected = presses;
        m_onLast = std::move(onLast);
    }

    std::vector<MonotonicTime> times() const {
        const std::lock_guard lock(m_mutex);
        return m_times;
    }

    std::optional<Point> currentEventLocation() override { return Point{}; }

    std::optional<MouseEvent> createMouseEvent(MouseEventType type, Point location,
                                               MouseButtonNumber button) override {
        return MouseEvent{type, location, button};
    }

    void postToHidEventTap(const MouseEvent& event) override {
        if (event.type != MouseEventType::leftMouseDown)
            return;
        const MonotonicTime now = MonotonicClock::now();
        const std::lock_guard lock(m_mutex);
        m_times.push_back(now);
        if (static_cast<int>(m_times.size()) == m_expected)
            m_onLast();
    }

    void flushPosted() override {}

private:
    mutable std::mutex m_mutex;
    std::vector<MonotonicTime> m_times;
    int m_expected = 0;
    std::function<void()> m_onLast;
};

// Runs the loop until the recorder has seen every press `begin` sets off; returns the start.
MonotonicTime runUntilPressed(MainActor& actor, PressRecorder& recorder, int presses,
                              const std::function<void(MonotonicTime)>& begin) {
    QEventLoop loop;
    recorder.expect(presses, [&actor, &loop] { actor.post([&loop] { loop.quit(); }); });
    const MonotonicTime start = MonotonicClock::now();
    begin(start);
    loop.exec();
    return start;
}

// The real store over fakes, except for the main actor and the engine thread.
MonotonicTime runStore(QtMainActor& actor, PressRecorder& recorder, Schedule schedule) {
    InMemoryUserDefaults defaults;
    PresetStore presetStore{defaults};
    FakeHotkeyService hotkeyService;
    RecordingLog log;
    HotkeyManager hotkey{hotkeyService, actor, log};
    FakeMouseLocation mouseLocation;
    FakeAccessibilityTrust trust;
    trust.trusted = true;
    FakeWorkspace workspace;
    FakeSoundLibrary sounds;
    const std::shared_ptr<TolvoStore> store = TolvoStore::create({
        .mainActor = actor,
        .presetStore = presetStore,
        .hotkey = hotkey,
        .engineQueue = std::make_unique<SerialQueue>("tolvo.engine"),
        .mouseEvents = recorder,
        .mouseLocation = mouseLocation,
        .accessibilityTrust = trust,
        .workspace = workspace,
        .accessibilitySettingsUrl = "help:synthetic-input",
        .sounds = sounds,
    });
    TolvoConfig config;
    config.clickIntervalSeconds = std::chrono::duration<double>(schedule.interval).count();
    config.stopMode = StopMode::afterClicks;
    config.maxClicks = schedule.clicks;
    config.playClickSound = false;
    store->config().set(config);

    // The last press is made in the turn that completes the run, so the loop is over here.
    return runUntilPressed(actor, recorder, schedule.clicks,
                           [&store](MonotonicTime) { store->start(); });
}

// The same schedule on a precise single-shot QTimer, re-armed after each click for the time left
// to the next one (rounded up to Qt's whole milliseconds), posting through the same engine hop.
MonotonicTime runQTimer(QtMainActor& actor, PressRecorder& recorder, Schedule schedule) {
    ClickEngine engine(recorder);
    SerialQueue engineQueue("tolvo.engine");
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    MonotonicTime start;
    int made = 0;
    const auto click = [&] {
        engineQueue.async([&engine] { engine.postClick(ClickEngine::Button::left); });
        if (++made == schedule.clicks)
            return;
        const std::chrono::nanoseconds left =
            start + made * schedule.interval - MonotonicClock::now();
        timer.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(left, 0ns)));
    };
    QObject::connect(&timer, &QTimer::timeout, &timer, click);
    return runUntilPressed(actor, recorder, schedule.clicks, [&](MonotonicTime begun) {
        start = begun;
        click();
    });
}

double toMilliseconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void report(const char* contender, Schedule schedule, MonotonicTime start,
            const std::vector<MonotonicTime>& presses) {
    std::vector<std::chrono::nanoseconds> lateness;
    for (std::size_t k = 0; k < presses.size(); ++k)
        lateness.push_back(presses[k] - (start + static_cast<std::int64_t>(k) * schedule.interval));
    const std::chrono::nanoseconds drift = lateness.back();
    std::sort(lateness.begin(), lateness.end());
    const auto at = [&lateness](double fraction) {
        const auto index =
            static_cast<std::size_t>(fraction * static_cast<double>(lateness.size() - 1));
        return toMilliseconds(lateness[index]);
    };
    std::printf("%-10s %8.0f %6zu %9.3f %9.3f %9.3f %9.3f %9.3f\n", contender,
                toMilliseconds(schedule.interval), presses.size(), at(0.0), at(0.5), at(0.99),
                at(1.0), toMilliseconds(drift));
}

} // namespace
} // namespace tolvo

int main(int argc, char** argv) {
    using namespace tolvo;
    const QCoreApplication app(argc, argv);
    QtMainActor actor;
    PressRecorder recorder;

    std::printf("Lateness of each click against start + k * interval, in milliseconds.\n\n");
    std::printf("%-10s %8s %6s %9s %9s %9s %9s %9s\n", "driver", "interval", "clicks", "min",
                "median", "p99", "max", "drift");
    for (const Schedule& schedule : schedules) {
        MonotonicTime start = runStore(actor, recorder, schedule);
        report("TolvoStore", schedule, start, recorder.times());
        start = runQTimer(actor, recorder, schedule);
        report("QTimer", schedule, start, recorder.times());
    }
    std::printf("\ndrift: lateness of the last click.\n");
    return 0;
}
