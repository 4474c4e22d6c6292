#include "Platform/Qt/AccessibilityHelpPage.h"
#include "Platform/Qt/QtSoundLibrary.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Platform/Qt/SystemLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace tolvo {

class QtPlatformServicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tinkIsOurOwnShortClick();
    void onlyKnownNamesGiveASound_data();
    void onlyKnownNamesGiveASound();
    void audioLoadsOnlyWhenASoundFirstPlays();
    void playingWithoutAnAudioDeviceIsSilent();
    void workspaceHandsValidAddressesToTheDesktop();
    void helpPageIsFoundBesideTheProgramOrInTheDataDirectory();
    void helpPageIsCopiedBesideTheBuiltProgram();
    void helpPageAddressOpensTheFileItNames_data();
    void helpPageAddressOpensTheFileItNames();
    void logLinesReachTheEcho();
};

void QtPlatformServicesTest::tinkIsOurOwnShortClick() {
    QFile file(QStringLiteral(":/sounds/Tink.wav"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 44);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    std::memcpy(&format, bytes.constData() + 20, 2);
    std::memcpy(&channels, bytes.constData() + 22, 2);
    std::memcpy(&rate, bytes.constData() + 24, 4);
    std::memcpy(&bits, bytes.constData() + 34, 2);
    QCOMPARE(format, quint16{1}); // PCM
    QCOMPARE(channels, quint16{1});
    QCOMPARE(bits, quint16{16});
    // Short enough to restart on every click of a fast run.
    const double seconds = double(bytes.size() - 44) / (rate * 2.0);
    QVERIFY(seconds > 0.02 && seconds < 0.3);
}

void QtPlatformServicesTest::onlyKnownNamesGiveASound_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("Tink") << QStringLiteral("Tink") << true;
    QTest::newRow("another system sound") << QStringLiteral("Pop") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a path") << QStringLiteral("../sounds/Tink") << false;
}

void QtPlatformServicesTest::onlyKnownNamesGiveASound() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    QtSoundLibrary library;
    QCOMPARE(library.soundNamed(name.toStdString()) != nullptr, found);
}

namespace {

// Whether a shared object whose path contains `name` is mapped into this process.
bool loaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    return maps.readAll().contains(name);
}

} // namespace

// Making sounds loads no audio machinery; the first one played loads the sound module (and Qt
// Multimedia with it) from the first directory that holds it. With the module nowhere, playing
// is silence.
void QtPlatformServicesTest::audioLoadsOnlyWhenASoundFirstPlays() {
    QVERIFY(!loaded("libQt6Multimedia"));
    QTemporaryDir nowhere;
    QVERIFY(nowhere.isValid());
    QtSoundLibrary silent(QStringList{nowhere.path()});
    const std::unique_ptr<Sound> quiet = silent.soundNamed("Tink");
    QVERIFY(quiet);
    quiet->play();
    quiet->stop();
    quiet->play();
    QVERIFY(!loaded("libQt6Multimedia"));

    QtSoundLibrary library(QStringList{nowhere.path(), QStringLiteral(TOLVO_PROGRAM_DIR)});
    const std::unique_ptr<Sound> sound = library.soundNamed("Tink");
    QVERIFY(sound);
    sound->stop();
    QVERIFY(!loaded("libQt6Multimedia"));
    sound->play();
    QVERIFY(loaded("tolvo-sound-effect"));
    QVERIFY(loaded("libQt6Multimedia"));
    sound->stop();
}

void QtPlatformServicesTest::playingWithoutAnAudioDeviceIsSilent() {
    QtSoundLibrary library(QStringList{QStringLiteral(TOLVO_PROGRAM_DIR)});
    const std::unique_ptr<Sound> sound = library.soundNamed("Tink");
    QVERIFY(sound);
    for (int i = 0; i < 5; ++i) {
        sound->stop();
        sound->play();
        QTest::qWait(5);
    }
    sound->stop();
}

void QtPlatformServicesTest::workspaceHandsValidAddressesToTheDesktop() {
    QList<QUrl> opened;
    bool answer = true;
    QtWorkspace workspace([&](const QUrl& url) {
        opened.append(url);
        return answer;
    });
    QVERIFY(workspace.openUrl("https://example.org/donate?from=tolvo"));
    answer = false;
    QVERIFY(!workspace.openUrl("file:///nowhere/synthetic-input.html"));
    QVERIFY(!workspace.openUrl(""));
    QVERIFY(!workspace.openUrl("not a url at all"));
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0], QUrl(QStringLiteral("https://example.org/donate?from=tolvo")));
    QCOMPARE(opened[1].toLocalFile(), QStringLiteral("/nowhere/synthetic-input.html"));
}

void QtPlatformServicesTest::helpPageIsFoundBesideTheProgramOrInTheDataDirectory() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    const QString bin = root.filePath(QStringLiteral("bin"));

    // Not there: the installed place, relative to the program.
    QCOMPARE(accessibilityHelpPageUrl(bin).toLocalFile(),
             root.filePath(QStringLiteral("share/tolvo/help/synthetic-input.html")));

    QDir(bin).mkpath(QStringLiteral("help"));
    QFile page(bin + QStringLiteral("/help/synthetic-input.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    QCOMPARE(accessibilityHelpPageUrl(bin).toLocalFile(),
             bin + QStringLiteral("/help/synthetic-input.html"));
}

void QtPlatformServicesTest::helpPageIsCopiedBesideTheBuiltProgram() {
    const QUrl url = accessibilityHelpPageUrl(QStringLiteral(TOLVO_PROGRAM_DIR));
    QVERIFY(url.isLocalFile());
    QFile page(url.toLocalFile());
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(url.toLocalFile()));
    const QString text = QString::fromUtf8(page.readAll());
    QVERIFY(text.contains(QStringLiteral("XTEST")));
    QVERIFY(text.contains(QStringLiteral("Wayland")));
}

void QtPlatformServicesTest::helpPageAddressOpensTheFileItNames_data() {
    QTest::addColumn<QString>("prefix");
    QTest::newRow("plain") << QStringLiteral("usr");
    QTest::newRow("blank") << QStringLiteral("Tolvo Apps");
    QTest::newRow("letter beyond ASCII") << QStringLiteral("Pr\u00e4fix");
    QTest::newRow("blank and letters beyond ASCII")
        << QStringLiteral("T\u00f8lvo \u30c4\u30fc\u30eb");
    QTest::newRow("hash") << QStringLiteral("build#2");
    QTest::newRow("question mark") << QStringLiteral("what?");
    QTest::newRow("percent sequence") << QStringLiteral("a%20b");
}

// The address travels as text through the store to the Workspace port, which parses it
// strictly: whatever the install prefix holds, what reaches the desktop is the installed page.
void QtPlatformServicesTest::helpPageAddressOpensTheFileItNames() {
    QFETCH(QString, prefix);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir installed(root.filePath(prefix));
    QVERIFY(installed.mkpath(QStringLiteral("bin")));
    QVERIFY(installed.mkpath(QStringLiteral("share/tolvo/help")));
    const QString pagePath =
        installed.filePath(QStringLiteral("share/tolvo/help/synthetic-input.html"));
    QFile page(pagePath);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();

    QList<QUrl> opened;
    QtWorkspace workspace([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QVERIFY(
        workspace.openUrl(accessibilityHelpPageAddress(installed.filePath(QStringLiteral("bin")))));
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].isLocalFile());
    QVERIFY(!opened[0].hasFragment());
    QVERIFY(!opened[0].hasQuery());
    QCOMPARE(opened[0].toLocalFile(), pagePath);
    QVERIFY(QFileInfo::exists(opened[0].toLocalFile()));
}

void QtPlatformServicesTest::logLinesReachTheEcho() {
    std::FILE* echo = std::tmpfile();
    QVERIFY(echo != nullptr);
    {
        SystemLog log(echo);
        log.write("HotkeyManager: RegisterEventHotKey failed with status -9878");
        log.write("second");
    }
    std::rewind(echo);
    char buffer[256] = {};
    const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, echo);
    std::fclose(echo);
    QCOMPARE(
        QString::fromUtf8(buffer, qsizetype(read)),
        QStringLiteral("HotkeyManager: RegisterEventHotKey failed with status -9878\nsecond\n"));
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::QtPlatformServicesTest)
#include "QtPlatformServicesTest.moc"
