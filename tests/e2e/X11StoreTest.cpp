#include "State/TolvoStore.h"
#include "TestDisplay.h"
#include "X11Probe.h"
#include "X11StoreParts.h"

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
    std::unique_ptr<X11StoreParts> m_parts;
    std::shared_ptr<TolvoStore> m_store;
};

void X11StoreTest::init() {
    QVERIFY(!testDisplayName().empty());
    m_probe = std::make_unique<X11Probe>(testDisplayName());
    m_probe->showWindow();
    m_parts = std::make_unique<X11StoreParts>(testDisplayName());
}

void X11StoreTest::cleanup() {
    if (m_store) {
        m_store->stop();
        // Releasing the store drains the engine queue; the loop lets go at its next turn.
        QTest::qWait(20);
        m_store.reset();
    }
    m_parts.reset();
    m_probe.reset();
}

void X11StoreTest::makeStore(const TolvoConfig& config) {
    m_store = m_parts->makeStore();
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
