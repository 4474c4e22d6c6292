#include "InMemoryUserDefaults.h"
#include "Platform/Qt/QtMainActor.h"
#include "Platform/Qt/QtSoundLibrary.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Platform/Tasks/SerialQueue.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11HotkeyService.h"
#include "Platform/X11/X11MouseEventServices.h"
#include "Platform/X11/X11MouseLocation.h"
#include "RecordingLog.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"
#include "State/TolvoStore.h"
#include "TestDisplay.h"
#include "X11Probe.h"

#include <QTest>
#include <QTimer>

#include <memory>

namespace tolvo {

using namespace std::chrono_literals;

// The store over the real X11 layer and the real Qt loop: what a user's run does, end to end.
class X11StoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void twentyClicksAtFiftyMillisecondsArriveExactly();
    void aStillnessRunWaitsForThePointerToStop();

private:
    void makeStore(const TolvoConfig& config);
    ClickerStatus status() const { return m_store->runtime().get().status; }

    std::unique_ptr<X11Probe> m_probe;
    std::unique_ptr<QtMainActor> m_actor;
    std::unique_ptr<InMemoryUserDefaults> m_defaults;
    std::unique_ptr<PresetStore> m_presetStore;
    std::unique_ptr<X11HotkeyService> m_hotkeyService;
    std::unique_ptr<RecordingLog> m_log;
    std::unique_ptr<HotkeyManager> m_hotkey;
    std::unique_ptr<X11MouseEventServices> m_mouseEvents;
    std::unique_ptr<X11MouseLocation> m_mouseLocation;
    std::unique_ptr<X11AccessibilityTrust> m_trust;
    std::unique_ptr<QtWorkspace> m_workspace;
    std::unique_ptr<QtSoundLibrary> m_sounds;
    std::shared_ptr<TolvoStore> m_store;
};

void X11StoreTest::init() {
    QVERIFY(!testDisplayName().empty());
    m_probe = std::make_unique<X11Probe>(testDisplayName());
    m_probe->showWindow();
    m_actor = std::make_unique<QtMainActor>();
    m_defaults = std::make_unique<InMemoryUserDefaults>();
    m_presetStore = std::make_unique<PresetStore>(*m_defaults);
    m_hotkeyService = std::make_unique<X11HotkeyService>(*m_actor, testDisplayName());
    m_log = std::make_unique<RecordingLog>();
    m_hotkey = std::make_unique<HotkeyManager>(*m_hotkeyService, *m_actor, *m_log);
    m_mouseEvents = std::make_unique<X11MouseEventServices>(testDisplayName());
    m_mouseLocation = std::make_unique<X11MouseLocation>(testDisplayName());
    m_trust = std::make_unique<X11AccessibilityTrust>(testDisplayName());
    m_workspace = std::make_unique<QtWorkspace>([](const QUrl&) { return true; });
    m_sounds = std::make_unique<QtSoundLibrary>();
}

void X11StoreTest::cleanup() {
    if (m_store) {
        m_store->stop();
        // Releasing the store drains the engine queue; the loop lets go at its next turn.
        QTest::qWait(20);
        m_store.reset();
    }
    m_sounds.reset();
    m_workspace.reset();
    m_trust.reset();
    m_mouseLocation.reset();
    m_mouseEvents.reset();
    m_hotkey.reset();
    m_log.reset();
    m_hotkeyService.reset();
    m_presetStore.reset();
    m_defaults.reset();
    m_actor.reset();
    m_probe.reset();
}

void X11StoreTest::makeStore(const TolvoConfig& config) {
    m_store = TolvoStore::create({
        .mainActor = *m_actor,
        .presetStore = *m_presetStore,
        .hotkey = *m_hotkey,
        .engineQueue = std::make_unique<SerialQueue>("tolvo.engine"),
        .mouseEvents = *m_mouseEvents,
        .mouseLocation = *m_mouseLocation,
        .accessibilityTrust = *m_trust,
        .workspace = *m_workspace,
        .accessibilitySettingsUrl = "file:///synthetic-input.html",
        .sounds = *m_sounds,
    });
    m_store->config().set(config);
}

void X11StoreTest::twentyClicksAtFiftyMillisecondsArriveExactly() {
    TolvoConfig config;
    config.clickIntervalSeconds = 0.05;
    config.stopMode = StopMode::afterClicks;
    config.maxClicks = 20;
    config.playClickSound = true;
    makeStore(config);
    m_probe->warpPointer(300, 400);

    m_store->start();
    QTRY_COMPARE_WITH_TIMEOUT(status(), ClickerStatus::completed, 10000);
    QCOMPARE(m_store->runtime().get().clicksCompleted, std::int64_t{20});

    const auto records = m_probe->waitForButtons(40, 5s);
    QCOMPARE(records.size(), std::size_t{40});
    for (std::size_t i = 0; i < records.size(); ++i) {
        QCOMPARE(records[i].press, i % 2 == 0);
        QCOMPARE(records[i].button, 1u);
        QCOMPARE(records[i].x, 300);
        QCOMPARE(records[i].y, 400);
    }
    QVERIFY(m_probe->buttonsWithin(200ms).empty());
}

void X11StoreTest::aStillnessRunWaitsForThePointerToStop() {
    TolvoConfig config;
    config.clickIntervalSeconds = 0.05;
    config.stopMode = StopMode::afterClicks;
    config.maxClicks = 1;
    config.requireStationaryMouse = true;
    config.stationarySeconds = 0.3;
    makeStore(config);

    int step = 0;
    QTimer mover;
    connect(&mover, &QTimer::timeout, this, [&] {
        ++step;
        m_probe->warpPointer(200 + 5 * step, 200 + 3 * (step % 7));
    });
    mover.start(50);
    m_store->start();
    // A second of movement: four times the stillness required, yet no click.
    QTest::qWait(1000);
    mover.stop();
    QVERIFY(step >= 10);
    QVERIFY(m_probe->buttonsWithin(0ms).empty());
    QVERIFY(status() != ClickerStatus::completed);

    const int x = 200 + 5 * step;
    const int y = 200 + 3 * (step % 7);
    // The loop runs on this thread: let it run until the run is over, then read the probe.
    QTRY_COMPARE_WITH_TIMEOUT(status(), ClickerStatus::completed, 5000);
    const auto records = m_probe->waitForButtons(2, 5s);
    QCOMPARE(records.size(), std::size_t{2});
    QCOMPARE(records[0], (X11Probe::ButtonRecord{true, 1, x, y}));
    QCOMPARE(records[1], (X11Probe::ButtonRecord{false, 1, x, y}));
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::X11StoreTest)
#include "X11StoreTest.moc"
