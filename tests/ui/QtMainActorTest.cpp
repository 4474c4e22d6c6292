#include "Platform/Qt/QtMainActor.h"

#include <QTest>

#include <unistd.h>
#include <vector>

namespace tolvo {

using namespace std::chrono_literals;

class QtMainActorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void postedJobsRunLaterInOrder();
    void timersRunInDueOrderAndNeverEarly();
    void sameDueTimeRunsInSchedulingOrder();
    void cancelledTimerNeverRuns();
    void cancelOfARunTimerIsIgnored();
    void timerScheduledFromATimerRuns();
    void watchRunsWhenTheDescriptorIsReadable();
};

void QtMainActorTest::postedJobsRunLaterInOrder() {
    QtMainActor actor;
    std::vector<int> ran;
    actor.post([&] { ran.push_back(1); });
    actor.post([&] { ran.push_back(2); });
    QVERIFY(ran.empty());
    QTRY_COMPARE(ran.size(), std::size_t{2});
    QCOMPARE(ran, (std::vector<int>{1, 2}));
}

void QtMainActorTest::timersRunInDueOrderAndNeverEarly() {
    QtMainActor actor;
    struct Run {
        int index;
        MonotonicTime due;
        MonotonicTime at;
    };
    std::vector<Run> runs;
    // Sub-millisecond spacing: coarser timers would merge or reorder these.
    const std::vector<std::chrono::nanoseconds> delays{3ms,  250us, 2ms, 1500us, 700us,
                                                       10ms, 1us,   0ns, 4200us, 333333ns};
    for (int i = 0; i < static_cast<int>(delays.size()); ++i) {
        const MonotonicTime due = actor.now() + delays[static_cast<std::size_t>(i)];
        actor.runAfter(delays[static_cast<std::size_t>(i)], [&runs, &actor, i, due] {
            runs.push_back({i, due, actor.now()});
        });
    }
    QTRY_COMPARE(runs.size(), delays.size());
    for (std::size_t k = 0; k < runs.size(); ++k) {
        QVERIFY2(runs[k].at >= runs[k].due, "a timer ran before its due time");
        if (k > 0) {
            QVERIFY(runs[k].due >= runs[k - 1].due);
        }
    }
}

void QtMainActorTest::sameDueTimeRunsInSchedulingOrder() {
    QtMainActor actor;
    std::vector<int> ran;
    // Negative delays count as zero, so all three share one due time at most a few us apart;
    // scheduling order must still hold.
    actor.runAfter(-5ms, [&] { ran.push_back(1); });
    actor.runAfter(0ns, [&] { ran.push_back(2); });
    actor.runAfter(-1s, [&] { ran.push_back(3); });
    QTRY_COMPARE(ran.size(), std::size_t{3});
    QCOMPARE(ran, (std::vector<int>{1, 2, 3}));
}

void QtMainActorTest::cancelledTimerNeverRuns() {
    QtMainActor actor;
    bool cancelledRan = false;
    bool laterRan = false;
    const auto timer = actor.runAfter(1ms, [&] { cancelledRan = true; });
    actor.runAfter(20ms, [&] { laterRan = true; });
    actor.cancel(timer);
    QTRY_VERIFY(laterRan);
    QVERIFY(!cancelledRan);
}

void QtMainActorTest::cancelOfARunTimerIsIgnored() {
    QtMainActor actor;
    int ran = 0;
    const auto first = actor.runAfter(0ns, [&] { ++ran; });
    QTRY_COMPARE(ran, 1);
    actor.cancel(first);
    actor.cancel(MainActor::TimerId{9999});
    actor.runAfter(1ms, [&] { ++ran; });
    QTRY_COMPARE(ran, 2);
}

void QtMainActorTest::timerScheduledFromATimerRuns() {
    QtMainActor actor;
    int ticks = 0;
    std::function<void()> tick = [&] {
        if (++ticks < 20) {
            actor.runAfter(500us, tick);
        }
    };
    actor.runAfter(500us, tick);
    QTRY_COMPARE(ticks, 20);
}

void QtMainActorTest::watchRunsWhenTheDescriptorIsReadable() {
    QtMainActor actor;
    int fds[2];
    QCOMPARE(pipe(fds), 0);
    int reads = 0;
    MainActor::WatchId watch{};
    watch = actor.watchReadable(fds[0], [&] {
        char byte = 0;
        QCOMPARE(read(fds[0], &byte, 1), ssize_t{1});
        ++reads;
        actor.unwatch(watch);
    });
    QCOMPARE(write(fds[1], "ab", 2), ssize_t{2});
    QTRY_COMPARE(reads, 1);
    // Unwatched from inside its own job: the second byte is never read.
    QTest::qWait(50);
    QCOMPARE(reads, 1);
    close(fds[0]);
    close(fds[1]);
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::QtMainActorTest)
#include "QtMainActorTest.moc"
