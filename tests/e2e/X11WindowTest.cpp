#include "InMemoryUserDefaults.h"
#include "Models/HotkeyCombo.h"
#include "Services/DonationManager.h"
#include "State/TolvoStore.h"
#include "TestDisplay.h"
#include "Toolkit/Font.h"
#include "Views/ContentView.h"
#include "Views/Controls/HotkeyRecorder.h"
#include "Views/Controls/HotkeyRecorderField.h"
#include "Views/Controls/PrimaryActionButton.h"
#include "Views/TitleBar.h"
#include "X11OwnWindow.h"
#include "X11Probe.h"
#include "X11RawPresses.h"
#include "X11StoreParts.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyleHints>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <memory>

Q_DECLARE_METATYPE(std::optional<tolvo::HotkeyCombo>)

namespace tolvo {

namespace {

constexpr std::uint16_t keyK = 40;
constexpr std::uint16_t keyJ = 38;
const HotkeyCombo controlOptionK{0xC0000, keyK, "⌃⌥K"};
const HotkeyCombo controlOptionJ{0xC0000, keyJ, "⌃⌥J"};

} // namespace

// The real window on the X server, over the real X11 layer: clicks, pointer and shortcut as a
// user meets them.
class X11WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aRunEndingWithThePointerOnStartDoesNotStartItselfAgain();
    void theRecorderTakesTheRegisteredShortcutAndGivesItBack_data();
    void theRecorderTakesTheRegisteredShortcutAndGivesItBack();

private:
    TolvoStore& store() const { return m_view->store(); }
    QPoint centreOf(const QWidget* widget) const {
        return widget->mapToGlobal(widget->rect().center());
    }
    void tap(unsigned long keysym);
    // Gives the keyboard focus to a window of another client, as a user switching away does.
    void focusAnotherWindow();

    std::unique_ptr<X11Probe> m_probe;
    std::unique_ptr<X11RawPresses> m_presses;
    std::unique_ptr<X11StoreParts> m_parts;
    std::unique_ptr<InMemoryUserDefaults> m_donationDefaults;
    std::unique_ptr<ContentView> m_view;
};

void X11WindowTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    loadFonts();
}

void X11WindowTest::init() {
    const std::string display = testDisplayName();
    m_probe = std::make_unique<X11Probe>(display);
    m_presses = std::make_unique<X11RawPresses>(display);
    QVERIFY(m_presses->listening());
    m_parts = std::make_unique<X11StoreParts>(display);
    m_donationDefaults = std::make_unique<InMemoryUserDefaults>();

    m_view = std::make_unique<ContentView>(
        m_parts->actor, [this] { return m_parts->makeStore(); },
        [this] {
            return std::make_unique<DonationManager>(*m_donationDefaults, m_parts->actor,
                                                     m_parts->workspace);
        });
    m_view->resize(ContentView::minimumWidth, ContentView::minimumHeight);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
}

void X11WindowTest::cleanup() {
    if (m_view) {
        store().stop();
        // The loop lets go of the store at its next turn; the engine queue drains on release.
        QTest::qWait(50);
        m_view.reset();
    }
    m_donationDefaults.reset();
    m_parts.reset();
    m_presses.reset();
    m_probe.reset();
}

void X11WindowTest::tap(unsigned long keysym) {
    m_probe->key(keysym, true);
    m_probe->key(keysym, false);
}

void X11WindowTest::focusAnotherWindow() {
    Display* display = m_probe->display();
    const Window other = mapOwnWindow(display, 1200, 0, 20, 20);
    XSetInputFocus(display, other, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
}

void X11WindowTest::aRunEndingWithThePointerOnStartDoesNotStartItselfAgain() {
    TolvoConfig config;
    config.clickIntervalSeconds = 0.05;
    config.stopMode = StopMode::afterClicks;
    config.maxClicks = 3;
    config.hotkey = controlOptionK;
    store().config().set(config);
    QTest::qWait(50);
    const QPoint start = centreOf(m_view->startButton());
    m_probe->warpPointer(start.x(), start.y());
    const int before = m_presses->count();

    // Started by the shortcut, with the pointer resting on Start.
    m_probe->typeControlAlt(XK_k);
    QTRY_COMPARE_WITH_TIMEOUT(store().runtime()->status, ClickerStatus::completed, 10000);
    // Long enough for a restarted run to show many times over.
    QTest::qWait(1500);
    QCOMPARE(store().runtime()->status, ClickerStatus::completed);
    QCOMPARE(store().runtime()->clicksCompleted, std::int64_t{3});
    QCOMPARE(m_presses->count() - before, 3);

    // A person's click on Start, a moment after the run, still starts one.
    QTRY_VERIFY(m_view->startButton()->isEnabled());
    m_probe->click(start.x(), start.y());
    QTRY_COMPARE(store().runtime()->status, ClickerStatus::running);
    QTRY_COMPARE_WITH_TIMEOUT(store().runtime()->status, ClickerStatus::completed, 10000);
    QTest::qWait(1500);
    QCOMPARE(store().runtime()->status, ClickerStatus::completed);
    QCOMPARE(m_presses->count() - before, 3 + 1 + 3);
}

void X11WindowTest::theRecorderTakesTheRegisteredShortcutAndGivesItBack_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<std::optional<HotkeyCombo>>("recorded");
    QTest::newRow("recording the registered shortcut")
        << QStringLiteral("K") << std::optional<HotkeyCombo>(controlOptionK);
    QTest::newRow("recording another")
        << QStringLiteral("J") << std::optional<HotkeyCombo>(controlOptionJ);
    QTest::newRow("Escape") << QStringLiteral("Escape") << std::optional<HotkeyCombo>();
    QTest::newRow("the window losing the keyboard")
        << QStringLiteral("focus") << std::optional<HotkeyCombo>();
    QTest::newRow("the window hidden") << QStringLiteral("hide") << std::optional<HotkeyCombo>();
}

void X11WindowTest::theRecorderTakesTheRegisteredShortcutAndGivesItBack() {
    QFETCH(QString, end);
    QFETCH(std::optional<HotkeyCombo>, recorded);
    TolvoConfig config;
    config.clickIntervalSeconds = 10;
    config.hotkey = controlOptionK;
    store().config().set(config);
    // The pointer rests on the title bar, where a click of a run would do no harm.
    m_probe->warpPointer(centreOf(m_view->titleBar()).x(), centreOf(m_view->titleBar()).y());
    // The shortcut works before recording.
    QTest::qWait(50);
    m_probe->typeControlAlt(XK_k);
    QTRY_COMPARE(store().runtime()->status, ClickerStatus::running);
    m_probe->typeControlAlt(XK_k);
    QTRY_COMPARE(store().runtime()->status, ClickerStatus::idle);

    auto* recorder = m_view->findChild<HotkeyRecorder*>();
    QVERIFY(recorder != nullptr);
    // Qt keeps the last press across windows: one at this spot in the case before would make
    // this one the second half of a double click. The window settles from the run meanwhile.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_view->scrollArea()->ensureWidgetVisible(recorder);
    QTest::qWait(50);
    const QPoint field = centreOf(recorder->field());
    QCOMPARE(QApplication::widgetAt(field), recorder->field());
    m_probe->click(field.x(), field.y());
    QTRY_VERIFY(recorder->isRecording());

    if (end == u"K") {
        m_probe->typeControlAlt(XK_k);
    } else if (end == u"J") {
        m_probe->typeControlAlt(XK_j);
    } else if (end == u"Escape") {
        tap(XK_Escape);
    } else if (end == u"focus") {
        focusAnotherWindow();
    } else {
        m_view->hide();
    }
    QTRY_VERIFY(recorder->hasKeyFilter() == false);
    QCOMPARE(store().config()->hotkey, recorded ? recorded : controlOptionK);
    // No press, the recorded one included, started a run.
    QTest::qWait(100);
    QCOMPARE(store().runtime()->status, ClickerStatus::idle);

    // The configuration's shortcut toggles again, from wherever the keyboard is; a shortcut
    // that was replaced does nothing (an odd number of toggles would leave the run going).
    if (recorded == controlOptionJ)
        m_probe->typeControlAlt(XK_k);
    m_probe->typeControlAlt(recorded == controlOptionJ ? XK_j : XK_k);
    QTRY_COMPARE(store().runtime()->status, ClickerStatus::running);
    store().stop();
}

} // namespace tolvo

// On a real display Qt connects to the session's D-Bus, whose library keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

int main(int argc, char* argv[]) {
    // The real window on the test's X server, not the offscreen one of the view tests.
    qputenv("DISPLAY", QByteArray::fromStdString(tolvo::testDisplayName()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tolvo::X11WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "X11WindowTest.moc"
