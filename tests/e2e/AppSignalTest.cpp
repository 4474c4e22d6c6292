#include "TestDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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
    QTemporaryDir home;
    QVERIFY(home.isValid());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt's own D-Bus use leaks a little at exit; that is not what this test is about.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TOLVO_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    // The store writes the loaded configuration back shortly after start-up: by then the
    // window is up and the program is at rest in its event loop.
    const QString settings = QDir(home.path()).filePath(QStringLiteral("Tolvo/Tolvo.ini"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settings), 20000);
    QTest::qWait(200);

    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::AppSignalTest)
#include "AppSignalTest.moc"
