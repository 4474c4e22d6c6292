#include "Models/HotkeyCombo.h"
#include "Platform/Qt/QtMainActor.h"
#include "Platform/X11/X11HotkeyService.h"
#include "PrivateXServer.h"
#include "RecordingLog.h"
#include "Services/HotkeyManager.h"
#include "TestDisplay.h"
#include "X11Probe.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <map>
#include <memory>

namespace tolvo {

namespace {

constexpr std::uint32_t controlOption = 4096 | 2048;
constexpr std::uint16_t keyC = 8;
constexpr std::uint16_t keyQ = 12;
constexpr std::uint16_t keyX = 7;
constexpr std::uint16_t keyZ = 6;
constexpr EventHotKeyID sentinelId{0x746f6c76, 99};

// What the installed handler saw: presses per hot-key ID, and whether all came on the main
// thread.
struct Presses {
    HotkeyService* service = nullptr;
    std::map<std::uint32_t, int> byId;
    bool allOnMainThread = true;
};

OSStatus recordPress(EventHandlerCall*, const HotKeyPressedEvent* event, void* userData) {
    auto* presses = static_cast<Presses*>(userData);
    EventHotKeyID id;
    presses->service->getEventHotKeyID(*event, &id);
    ++presses->byId[id.id];
    presses->allOnMainThread = presses->allOnMainThread &&
                               QThread::currentThread() == QCoreApplication::instance()->thread();
    return noErr;
}

} // namespace

class X11HotkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void onePressCallsTheHandlerOnceOnTheMainThread_data();
    void onePressCallsTheHandlerOnceOnTheMainThread();
    void holdingThroughAutorepeatIsStillOnePress();
    void pressesInTheSameMillisecondEachCount();
    void registeringAnotherCombinationReplacesTheFirst();
    void aCombinationHeldByAnotherClientIsRefusedAndNothingStaysGrabbed_data();
    void aCombinationHeldByAnotherClientIsRefusedAndNothingStaysGrabbed();
    void aKeyWithoutAnXKeycodeIsRefused();
    void theShortcutManagerFiresOnceOnTheMainThreadAndFollowsReplacement();
    void theShortcutManagerLogsARefusedCombinationAndTheProgramGoesOn();
    void losingTheServerEndsTheHotKeysButNotTheProgram();

private:
    // Ctrl+Alt+<key> as a user types it: modifiers down, key down and up, modifiers up.
    // Presses the sentinel hot key and waits for it: every event before it has been handled.
    void settle();

    std::unique_ptr<X11Probe> m_probe;
    std::unique_ptr<QtMainActor> m_actor;
    std::unique_ptr<X11HotkeyService> m_service;
    Presses m_presses;
    int m_sentinels = 0;
};

void X11HotkeyTest::init() {
    QVERIFY(!testDisplayName().empty());
    m_probe = std::make_unique<X11Probe>(testDisplayName());
    m_probe->setLocks(false, false);
    m_actor = std::make_unique<QtMainActor>();
    m_service = std::make_unique<X11HotkeyService>(*m_actor, testDisplayName());
    m_presses = Presses{m_service.get(), {}, true};
    m_sentinels = 0;
    m_service->installEventHandler(recordPress, &m_presses);
    EventHotKeyRef ref{};
    QCOMPARE(m_service->registerEventHotKey(keyQ, controlOption, sentinelId, &ref), noErr);
}

void X11HotkeyTest::cleanup() {
    m_service.reset();
    m_actor.reset();
    if (m_probe) {
        m_probe->setLocks(false, false);
    }
    m_probe.reset();
}

void X11HotkeyTest::settle() {
    const int before = m_presses.byId[sentinelId.id];
    m_probe->typeControlAlt(XK_q);
    QTRY_COMPARE(m_presses.byId[sentinelId.id], before + 1);
}

void X11HotkeyTest::onePressCallsTheHandlerOnceOnTheMainThread_data() {
    QTest::addColumn<bool>("capsLock");
    QTest::addColumn<bool>("numLock");
    QTest::newRow("no lock") << false << false;
    QTest::newRow("Num Lock on") << false << true;
    QTest::newRow("Caps Lock on") << true << false;
    QTest::newRow("both on") << true << true;
}

void X11HotkeyTest::onePressCallsTheHandlerOnceOnTheMainThread() {
    QFETCH(bool, capsLock);
    QFETCH(bool, numLock);
    QVERIFY(m_probe->numLockMask() != 0);
    EventHotKeyRef ref{};
    QCOMPARE(m_service->registerEventHotKey(keyC, controlOption, {0x746f6c76, 1}, &ref), noErr);
    QVERIFY(ref != EventHotKeyRef{});

    m_probe->setLocks(capsLock, numLock);
    m_probe->typeControlAlt(XK_c);
    QTRY_COMPARE(m_presses.byId[1], 1);
    settle();
    QCOMPARE(m_presses.byId[1], 1);
    QVERIFY(m_presses.allOnMainThread);
}

void X11HotkeyTest::holdingThroughAutorepeatIsStillOnePress() {
    // A fast repeat keeps the test short; the server's own rate comes back whatever happens.
    struct FastRepeat {
        explicit FastRepeat(Display* d)
            : display(d) {
            XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval);
            XkbSetAutoRepeatRate(display, XkbUseCoreKbd, 50, 10);
            XSync(display, False);
        }
        ~FastRepeat() {
            XkbSetAutoRepeatRate(display, XkbUseCoreKbd, delay, interval);
            XSync(display, False);
        }
        Display* display;
        unsigned int delay = 0;
        unsigned int interval = 0;
    } fastRepeat(m_probe->display());
    const int repeatsBefore = m_probe->repeatsWhileHeld(XK_c, std::chrono::milliseconds(300));
    QVERIFY2(repeatsBefore > 3, "the server does not repeat held keys: nothing would be tested");

    EventHotKeyRef ref{};
    QCOMPARE(m_service->registerEventHotKey(keyC, controlOption, {0x746f6c76, 1}, &ref), noErr);
    m_probe->key(XK_Control_L, true);
    m_probe->key(XK_Alt_L, true);
    m_probe->key(XK_c, true);
    // Held well past the repeat delay: dozens of repeats reach the grabbing client.
    QTest::qWait(300);
    m_probe->key(XK_c, false);
    m_probe->key(XK_Alt_L, false);
    m_probe->key(XK_Control_L, false);
    settle();
    QCOMPARE(m_presses.byId[1], 1);

    // A new physical press after the release counts again.
    m_probe->typeControlAlt(XK_c);
    settle();
    QCOMPARE(m_presses.byId[1], 2);
}

void X11HotkeyTest::pressesInTheSameMillisecondEachCount() {
    EventHotKeyRef ref{};
    QCOMPARE(m_service->registerEventHotKey(keyC, controlOption, {0x746f6c76, 1}, &ref), noErr);
    constexpr int taps = 40;
    m_probe->key(XK_Control_L, true);
    m_probe->key(XK_Alt_L, true);
    // A release and the next press with one time stamp, which is what a repeat looks like
    // where repeats cannot be told apart: with detectable repeats each is a real press.
    m_probe->tapBurst(XK_c, taps);
    m_probe->key(XK_Alt_L, false);
    m_probe->key(XK_Control_L, false);
    settle();
    QCOMPARE(m_presses.byId[1], taps);
}

void X11HotkeyTest::registeringAnotherCombinationReplacesTheFirst() {
    EventHotKeyRef first{};
    QCOMPARE(m_service->registerEventHotKey(keyC, controlOption, {0x746f6c76, 1}, &first), noErr);
    QCOMPARE(m_service->unregisterEventHotKey(first), noErr);
    EventHotKeyRef second{};
    QCOMPARE(m_service->registerEventHotKey(keyZ, controlOption, {0x746f6c76, 2}, &second), noErr);

    m_probe->typeControlAlt(XK_c);
    m_probe->typeControlAlt(XK_z);
    settle();
    QCOMPARE(m_presses.byId[1], 0);
    QCOMPARE(m_presses.byId[2], 1);
}

void X11HotkeyTest::aCombinationHeldByAnotherClientIsRefusedAndNothingStaysGrabbed_data() {
    QTest::addColumn<bool>("onlyTheNumLockVariant");
    QTest::newRow("the plain combination") << false;
    // Our grabs of the other variants succeed first and must be given back.
    QTest::newRow("only its Num Lock variant") << true;
}

void X11HotkeyTest::aCombinationHeldByAnotherClientIsRefusedAndNothingStaysGrabbed() {
    QFETCH(bool, onlyTheNumLockVariant);
    Display* other = m_probe->display();
    const KeyCode x = XKeysymToKeycode(other, XK_x);
    const unsigned int modifiers =
        ControlMask | Mod1Mask | (onlyTheNumLockVariant ? m_probe->numLockMask() : 0u);
    XGrabKey(other, x, modifiers, XDefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
    XSync(other, False);

    EventHotKeyRef ref{};
    const OSStatus status =
        m_service->registerEventHotKey(keyX, controlOption, {0x746f6c76, 3}, &ref);
    QCOMPARE(status, X11HotkeyService::eventHotKeyExistsErr);
    QCOMPARE(ref, EventHotKeyRef{});

    XUngrabKey(other, x, modifiers, XDefaultRootWindow(other));
    XSync(other, False);
    m_probe->typeControlAlt(XK_x);
    // The service goes on working after the server's error.
    settle();
    QCOMPARE(m_presses.byId[3], 0);
    QCOMPARE(m_service->registerEventHotKey(keyX, controlOption, {0x746f6c76, 3}, &ref), noErr);
    m_probe->typeControlAlt(XK_x);
    QTRY_COMPARE(m_presses.byId[3], 1);
}

void X11HotkeyTest::aKeyWithoutAnXKeycodeIsRefused() {
    EventHotKeyRef ref{};
    // The Function key and a code beyond every keyboard.
    QCOMPARE(m_service->registerEventHotKey(0x3F, controlOption, {0x746f6c76, 4}, &ref),
             X11HotkeyService::eventHotKeyInvalidErr);
    QCOMPARE(m_service->registerEventHotKey(70000, controlOption, {0x746f6c76, 4}, &ref),
             X11HotkeyService::eventHotKeyInvalidErr);
    QCOMPARE(ref, EventHotKeyRef{});
}

void X11HotkeyTest::theShortcutManagerFiresOnceOnTheMainThreadAndFollowsReplacement() {
    RecordingLog log;
    HotkeyManager manager(*m_service, *m_actor, log);
    int fired = 0;
    bool onMainThread = true;
    const auto onFire = [&] {
        ++fired;
        onMainThread =
            onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    manager.registerHotkey(HotkeyCombo{0xC0000, keyC, "⌃⌥C"}, onFire);
    m_probe->setLocks(true, true);
    m_probe->typeControlAlt(XK_c);
    QTRY_COMPARE(fired, 1);

    int firedAfterReplacement = 0;
    manager.registerHotkey(HotkeyCombo{0xC0000, keyZ, "⌃⌥Z"}, [&] { ++firedAfterReplacement; });
    m_probe->typeControlAlt(XK_c);
    m_probe->typeControlAlt(XK_z);
    settle();
    QTRY_COMPARE(firedAfterReplacement, 1);
    QCOMPARE(fired, 1);
    QVERIFY(onMainThread);
    QVERIFY(log.lines.empty());
}

void X11HotkeyTest::theShortcutManagerLogsARefusedCombinationAndTheProgramGoesOn() {
    Display* other = m_probe->display();
    const KeyCode x = XKeysymToKeycode(other, XK_x);
    XGrabKey(other, x, ControlMask | Mod1Mask, XDefaultRootWindow(other), False, GrabModeAsync,
             GrabModeAsync);
    XSync(other, False);

    RecordingLog log;
    HotkeyManager manager(*m_service, *m_actor, log);
    int fired = 0;
    manager.registerHotkey(HotkeyCombo{0xC0000, keyX, "⌃⌥X"}, [&] { ++fired; });
    QCOMPARE(log.lines, std::vector<std::string>{
                            "HotkeyManager: RegisterEventHotKey failed with status -9878"});

    XUngrabKey(other, x, ControlMask | Mod1Mask, XDefaultRootWindow(other));
    XSync(other, False);
    m_probe->typeControlAlt(XK_x);
    settle();
    QCOMPARE(fired, 0);

    manager.registerHotkey(HotkeyCombo{0xC0000, keyC, "⌃⌥C"}, [&] { ++fired; });
    m_probe->typeControlAlt(XK_c);
    QTRY_COMPARE(fired, 1);
    QCOMPARE(log.lines.size(), std::size_t{1});
}

void X11HotkeyTest::losingTheServerEndsTheHotKeysButNotTheProgram() {
    PrivateXServer server;
    QVERIFY(server.running());
    X11HotkeyService service(*m_actor, server.displayName());
    EventHotKeyRef ref{};
    QCOMPARE(service.registerEventHotKey(keyC, controlOption, {0x746f6c76, 5}, &ref), noErr);

    server.stop();
    // The loop sees the connection close and the service drops it; Xlib would exit here.
    QTest::qWait(50);
    QCOMPARE(service.registerEventHotKey(keyZ, controlOption, {0x746f6c76, 6}, &ref),
             X11HotkeyService::eventInternalErr);
    QCOMPARE(service.unregisterEventHotKey(ref), noErr);
    // The hot keys of the shared server still work.
    settle();
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::X11HotkeyTest)
#include "X11HotkeyTest.moc"
