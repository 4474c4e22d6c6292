#include "ProgramHome.h"
#include "TestDisplay.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace tolvo {

// The real program, started as a user would start it: a signal that ends a session must
// still take it out through its normal exit path, where the pending settings are written.
class AppSignalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quitSignalsEndTheProgramInOrder_data();
    void quitSignalsEndTheProgramInOrder();
};

void AppSignalTest::quitSignalsEndTheProgramInOrder_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void AppSignalTest::quitSignalsEndTheProgramInOrder() {
    QFETCH(int, signal);
    const std::string display = testDisplayName();
    QVERIFY2(!display.empty(), "no test X server");
    const ProgramHome home;
    QVERIFY(home.valid());
    QProcess program;
    home.start(program, display);
    QVERIFY(program.waitForStarted());

    // The store writes the loaded configuration back shortly after start-up: by then the
    // window is up and the program is at rest in its event loop.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.settingsFile()), 20000);
    QTest::qWait(200);

    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::AppSignalTest)
#include "AppSignalTest.moc"
