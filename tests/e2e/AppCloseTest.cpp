#include "Platform/X11/X11ErrorTrap.h"
#include "ProgramHome.h"
#include "TestDisplay.h"
#include "X11WindowProperty.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>

namespace tolvo {
namespace {

// The configuration the program starts with: a shortcut, so closing has a key grab to let go.
// Spaced out as the program never writes it, so what is read back after it ended is its own.
const QByteArray storedConfig =
    R"({ "mouseButton": "right", "clickIntervalSeconds": 2.5, "stopMode": "manual", )"
    R"("startDelaySeconds": 0.0, "requireStationaryMouse": false, "stationarySeconds": 1.0, )"
    R"("hotkey": { "modifierFlagsRaw": 786432, "keyCode": 40, "display": "\u2303\u2325K" }, )"
    R"("playClickSound": false, "minimizeToTray": false })";
constexpr unsigned int shortcutModifiers = ControlMask | Mod1Mask;

struct DisplayCloser {
    void operator()(Display* display) const {
        X11ErrorTrap::forget(display);
        XCloseDisplay(display);
    }
};

// Whether another client holds ⌃⌥K: the server refuses our own grab of it while one does.
bool shortcutTaken(Display* display) {
    const Window root = DefaultRootWindow(display);
    const KeyCode key = XKeysymToKeycode(display, XK_k);
    const unsigned long first = NextRequest(display);
    XGrabKey(display, key, shortcutModifiers, root, False, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    const bool refused = !X11ErrorTrap::takeSince(display, first).empty();
    if (!refused) {
        XUngrabKey(display, key, shortcutModifiers, root);
        XSync(display, False);
    }
    return refused;
}

// The mapped window at or under `window` that process `pid` put up and that takes
// WM_DELETE_WINDOW, or 0. A window manager's frame may stand between it and the root.
Window windowOf(Display* display, Window window, qint64 pid) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return 0;
    const std::vector<unsigned long> owner = cardinals(display, window, "_NET_WM_PID");
    const bool ours = owner.size() == 1 && static_cast<qint64>(owner[0]) == pid;
    Atom* protocols = nullptr;
    int protocolCount = 0;
    if (ours && XGetWMProtocols(display, window, &protocols, &protocolCount)) {
        const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        bool closable = false;
        for (int i = 0; i < protocolCount; ++i)
            closable = closable || protocols[i] == deleteWindow;
        XFree(protocols);
        if (closable)
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = windowOf(display, children[i], pid);
    if (children)
        XFree(children);
    return found;
}

// What a window manager sends when the user closes the window.
void askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

// The real program on the real X server: closing its window ends it promptly, lets go of the
// shortcut and leaves the settings on disk.
class AppCloseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void closingTheWindowQuitsAndKeepsTheSettings();
};

void AppCloseTest::closingTheWindowQuitsAndKeepsTheSettings() {
    const std::string displayName = testDisplayName();
    QVERIFY2(!displayName.empty(), "no test X server");
    X11ErrorTrap::install();
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(displayName.c_str()));
    QVERIFY(display);
    QVERIFY2(!shortcutTaken(display.get()), "the shortcut is free before the program starts");

    const ProgramHome home;
    QVERIFY(home.valid());
    const QString settingsPath = home.settingsFile();
    {
        // A reminder not due for an hour, so no sheet stands in the way of closing.
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(
            QStringLiteral("tolvo.config"),
            QString(QStringLiteral("data:") + QString::fromLatin1(storedConfig.toBase64())));
        const auto date = [](qint64 secondsFromNow) {
            const qint64 seconds = QDateTime::currentSecsSinceEpoch() + secondsFromNow;
            return QString(QStringLiteral("date:") + QString::number(seconds * 1000000000));
        };
        settings.setValue(QStringLiteral("donation.firstLaunchAt"), date(0));
        settings.setValue(QStringLiteral("donation.nextReminderAt"), date(3600));
        settings.setValue(QStringLiteral("donation.remindersShown"), QStringLiteral("int:0"));
    }

    QProcess program;
    home.start(program, displayName);
    QVERIFY(program.waitForStarted());

    Window window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = windowOf(display.get(), DefaultRootWindow(display.get()),
                                                program.processId())) != 0,
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(shortcutTaken(display.get()), 20000);
    // Let the store write back what it loaded, as it does shortly after start-up.
    QTest::qWait(500);

    QElapsedTimer sinceClose;
    qint64 exitedAfter = -1;
    connect(&program, &QProcess::finished, this,
            [&sinceClose, &exitedAfter] { exitedAfter = sinceClose.elapsed(); });
    askToClose(display.get(), window);
    sinceClose.start();
    QTRY_VERIFY_WITH_TIMEOUT(!shortcutTaken(display.get()), 20000);
    const qint64 grabReleasedAfter = sinceClose.elapsed();
    QTRY_VERIFY_WITH_TIMEOUT(exitedAfter >= 0, 20000);
    qInfo("shortcut free %lld ms and program ended %lld ms after the window was closed",
          static_cast<long long>(grabReleasedAfter), static_cast<long long>(exitedAfter));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Loose on purpose: a loaded machine may be slow, but never seconds slow.
    QVERIFY2(exitedAfter < 2000, "the program waited for something after its window closed");

    QSettings settings(settingsPath, QSettings::IniFormat);
    const QString stored = settings.value(QStringLiteral("tolvo.config")).toString();
    QVERIFY2(stored.startsWith(u"data:"), qPrintable(stored));
    const QByteArray config = QByteArray::fromBase64(stored.mid(5).toLatin1());
    QVERIFY2(config.contains(R"("clickIntervalSeconds":2.5)"), config.constData());
    QVERIFY2(config.contains(R"("keyCode":40)"), config.constData());
    QVERIFY2(config.contains(R"("mouseButton":"right")"), config.constData());
    QVERIFY(settings.contains(QStringLiteral("donation.nextReminderAt")));
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::AppCloseTest)
#include "AppCloseTest.moc"
