#include "Platform/Qt/AccessibilityHelpPage.h"
#include "Platform/Qt/QtWorkspace.h"
#include "TestDisplay.h"
#include "X11WindowProperty.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <memory>
#include <set>
#include <utility>

namespace tolvo {

namespace {

// What a packager's staged install looks like: a prefix with a blank and a letter beyond
// ASCII, below a DESTDIR.
const QString installPrefix = QStringLiteral("/opt/Tolvo Pr\u00e4fix");

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The desktop entry's keys, as "Key" -> "value" (the one group it has).
QHash<QString, QString> desktopEntryKeys(const QString& path) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return keys;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !line.startsWith(QLatin1Char('#'))) {
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// The viewable window that process `pid` mapped, at the top or one level down (a window
// manager's frame); 0 while there is none.
Window mappedWindowOf(Display* display, qint64 pid) {
    std::vector<Window> candidates;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            candidates.push_back(children[i]);
            Window* grandchildren = nullptr;
            unsigned int inner = 0;
            if (XQueryTree(display, children[i], &root, &parent, &grandchildren, &inner)) {
                candidates.insert(candidates.end(), grandchildren, grandchildren + inner);
                XFree(grandchildren);
            }
        }
        XFree(children);
    }
    for (const Window window : candidates) {
        XWindowAttributes attributes{};
        const std::vector<unsigned long> owner = cardinals(display, window, "_NET_WM_PID");
        if (owner.size() == 1 && owner[0] == static_cast<unsigned long>(pid) &&
            XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable) {
            return window;
        }
    }
    return 0;
}

// The sizes of the images in a _NET_WM_ICON value, each with whether any pixel is opaque.
std::vector<std::pair<QSize, bool>> iconImages(const std::vector<unsigned long>& icon) {
    std::vector<std::pair<QSize, bool>> images;
    std::size_t at = 0;
    while (at + 2 <= icon.size()) {
        const auto width = static_cast<int>(icon[at]);
        const auto height = static_cast<int>(icon[at + 1]);
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        at += 2;
        if (width <= 0 || height <= 0 || at + pixels > icon.size()) {
            break;
        }
        bool opaque = false;
        for (std::size_t i = 0; i < pixels && !opaque; ++i) {
            opaque = (icon[at + i] >> 24 & 0xff) == 0xff;
        }
        images.emplace_back(QSize(width, height), opaque);
        at += pixels;
    }
    return images;
}

} // namespace

// The program as `cmake --install` lays it out for a package, and run from there: the desktop
// finds its entry, icon and description, and the program its help page and window icon.
class InstalledProgramTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void placesEachPartUnderThePrefix_data();
    void placesEachPartUnderThePrefix();
    void installsNothingOutsideThePrefix();
    void iconsAreTheLogoAtTheirThemeSizes_data();
    void iconsAreTheLogoAtTheirThemeSizes();
    void desktopFilesValidate_data();
    void desktopFilesValidate();
    void desktopEntryNamesTheInstalledProgramAndIcon();
    void metainfoLaunchesTheEntryAndDescribesThisRelease();
    void helpPageOpensFromTheInstalledProgram();
    void windowMapsWithTheIconUnderTheEntrysClass();

private:
    QString installed(const QString& relative) const {
        return m_root + QLatin1Char('/') + relative;
    }
    static QString bin(const QString& name) { return QStringLiteral(TOLVO_BINDIR "/") + name; }
    static QString data(const QString& name) { return QStringLiteral(TOLVO_DATADIR "/") + name; }

    QTemporaryDir m_destdir;
    QString m_root;
};

void InstalledProgramTest::initTestCase() {
    QVERIFY(m_destdir.isValid());
    m_root = m_destdir.path() + installPrefix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_destdir.path());
    const Run install = run(QStringLiteral(TOLVO_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(TOLVO_BUILD_DIR),
                             QStringLiteral("--prefix"), installPrefix},
                            environment);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void InstalledProgramTest::placesEachPartUnderThePrefix_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << bin(QStringLiteral("tolvo")) << true;
    QTest::newRow("help page") << data(QStringLiteral("tolvo/help/synthetic-input.html")) << false;
    QTest::newRow("desktop entry") << data(QStringLiteral("applications/tolvo.desktop")) << false;
    QTest::newRow("metainfo") << data(QStringLiteral("metainfo/tolvo.metainfo.xml")) << false;
    QTest::newRow("scalable icon")
        << data(QStringLiteral("icons/hicolor/scalable/apps/tolvo.svg")) << false;
}

void InstalledProgramTest::placesEachPartUnderThePrefix() {
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
    QCOMPARE(file.isExecutable(), executable);
}

void InstalledProgramTest::installsNothingOutsideThePrefix() {
    QDirIterator it(m_destdir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(path.startsWith(m_root + QLatin1Char('/')), qPrintable(path));
        ++files;
    }
    QVERIFY(files > 0);
}

void InstalledProgramTest::iconsAreTheLogoAtTheirThemeSizes_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("%dx%d", size, size) << size;
    }
}

void InstalledProgramTest::iconsAreTheLogoAtTheirThemeSizes() {
    QFETCH(int, size);
    const QString path =
        installed(data(QStringLiteral("icons/hicolor/%1x%1/apps/tolvo.png").arg(size)));
    const QImage icon(path, "PNG");
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    // The logo is a rounded tile: clear in the corner, solid in the middle.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void InstalledProgramTest::desktopFilesValidate_data() {
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList()
                                   << data(QStringLiteral("applications/tolvo.desktop"));
    QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
                              << data(QStringLiteral("metainfo/tolvo.metainfo.xml"));
}

void InstalledProgramTest::desktopFilesValidate() {
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    const Run validation = run(validator, arguments << installed(path));
    QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    if (validator == QStringLiteral("desktop-file-validate")) {
        // It answers 0 for warnings too, but says them.
        QVERIFY2(validation.output.trimmed().isEmpty(), qPrintable(validation.output));
    }
}

void InstalledProgramTest::desktopEntryNamesTheInstalledProgramAndIcon() {
    const QHash<QString, QString> entry =
        desktopEntryKeys(installed(data(QStringLiteral("applications/tolvo.desktop"))));
    const QString exec = entry.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    QVERIFY(!exec.isEmpty());
    QVERIFY2(QFileInfo(installed(bin(exec))).isExecutable(), qPrintable(exec));
    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY(!icon.isEmpty());
    QVERIFY2(QFileInfo::exists(
                 installed(data(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(icon)))),
             qPrintable(icon));
}

void InstalledProgramTest::metainfoLaunchesTheEntryAndDescribesThisRelease() {
    QFile file(installed(data(QStringLiteral("metainfo/tolvo.metainfo.xml"))));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString launchable;
    QString newestRelease;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("launchable")) {
            launchable = xml.readElementText();
        } else if (xml.name() == QStringLiteral("release") && newestRelease.isEmpty()) {
            newestRelease = xml.attributes().value(QStringLiteral("version")).toString();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(QFileInfo::exists(installed(data(QStringLiteral("applications/") + launchable))));
    // The first release listed is the newest: the version being built.
    QCOMPARE(newestRelease, QStringLiteral(TOLVO_VERSION));
}

void InstalledProgramTest::helpPageOpensFromTheInstalledProgram() {
    QList<QUrl> opened;
    QtWorkspace workspace([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QVERIFY(workspace.openUrl(
        accessibilityHelpPageAddress(QFileInfo(installed(bin(QStringLiteral("tolvo")))).path())));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].toLocalFile(),
             installed(data(QStringLiteral("tolvo/help/synthetic-input.html"))));
}

void InstalledProgramTest::windowMapsWithTheIconUnderTheEntrysClass() {
    const std::string displayName = testDisplayName();
    QVERIFY2(!displayName.empty(), "no test X server");
    XSetErrorHandler(ignoreXErrors);
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(displayName.c_str()));
    QVERIFY(display);

    // Its own settings and runtime directory, so it meets no other instance and no one's settings.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(displayName));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    // Qt's own D-Bus use leaks a little at exit; that is not what this test is about.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(installed(bin(QStringLiteral("tolvo"))), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    Window window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = mappedWindowOf(display.get(), program.processId())) != 0,
                             30000);

    XClassHint hint{};
    QVERIFY(XGetClassHint(display.get(), window, &hint));
    const QString windowClass = QString::fromLocal8Bit(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    const QHash<QString, QString> entry =
        desktopEntryKeys(installed(data(QStringLiteral("applications/tolvo.desktop"))));
    QCOMPARE(windowClass, entry.value(QStringLiteral("StartupWMClass")));

    std::set<int> sizes;
    for (const auto& [size, opaque] :
         iconImages(cardinals(display.get(), window, "_NET_WM_ICON"))) {
        QVERIFY2(opaque, "an icon image with no solid pixel");
        QCOMPARE(size.width(), size.height());
        sizes.insert(size.width());
    }
    for (const int size : {16, 32, 48}) {
        QVERIFY2(sizes.count(size) == 1, qPrintable(QStringLiteral("no %1-pixel icon").arg(size)));
    }

    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::InstalledProgramTest)
#include "InstalledProgramTest.moc"
