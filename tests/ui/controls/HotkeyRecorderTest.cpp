#include "Views/Controls/HotkeyRecorder.h"

#include "Models/HotkeyCombo.h"
#include "Toolkit/Font.h"
#include "Views/Controls/HotkeyClearButton.h"
#include "Views/Controls/HotkeyRecorderField.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>

namespace tolvo {

namespace {

// X keycodes (evdev + 8) and X modifier bits, as a key press from the X server carries them.
constexpr quint32 xEscape = 9;
constexpr quint32 xA = 38;
constexpr quint32 xC = 54;
constexpr quint32 xShiftLeft = 50;
constexpr quint32 xShiftMask = 1u << 0;
constexpr quint32 xControlMask = 1u << 2;
constexpr quint32 xMod1Mask = 1u << 3;
constexpr quint32 xMod4Mask = 1u << 6;

struct Key {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 nativeModifiers;
    QString text;
};

const Key plainA{Qt::Key_A, {}, xA, 0, QStringLiteral("a")};
const Key controlOptionC{Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, xC,
                         xControlMask | xMod1Mask, QStringLiteral("\x03")};

HotkeyCombo existingCombo() {
    return HotkeyCombo{(1u << 20) | (1u << 17), 1, QStringLiteral("\u21E7\u2318S").toStdString()};
}

// A recorder in a shown window beside a text field that holds the keyboard focus, as the
// other controls of the window would.
struct Harness {
    explicit Harness(std::optional<HotkeyCombo> initial)
        : combo(std::move(initial)) {
        auto* layout = new QVBoxLayout(&window);
        recorder = new HotkeyRecorder(
            Binding<std::optional<HotkeyCombo>>([this] { return combo; },
                                                [this](std::optional<HotkeyCombo> next) {
                                                    combo = std::move(next);
                                                    ++writes;
                                                }),
            &window, [this](bool on) { listening.push_back(on); });
        other = new QLineEdit(&window);
        layout->addWidget(recorder);
        layout->addWidget(other);
        window.show();
        other->setFocus();
    }

    void clickField() { QTest::mouseClick(recorder->field(), Qt::LeftButton); }

    // Delivered as the window system delivers it: to the widget with the keyboard focus.
    bool press(const Key& key) {
        QKeyEvent event(QEvent::KeyPress, key.qtKey, key.modifiers, key.scanCode, 0,
                        key.nativeModifiers, key.text);
        QApplication::sendEvent(other, &event);
        return event.isAccepted();
    }

    // What the recorder told its owner about its listening, in order; it outlives the window.
    std::vector<bool> listening;
    QWidget window;
    HotkeyRecorder* recorder = nullptr;
    QLineEdit* other = nullptr;
    std::optional<HotkeyCombo> combo;
    int writes = 0;
};

} // namespace

class HotkeyRecorderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void idleStatesShowTheShortcutOrThePrompt();
    void escapeCancelsWithAnyModifiers_data();
    void escapeCancelsWithAnyModifiers();
    void keysWithoutAShortcutModifierAreDiscarded_data();
    void keysWithoutAShortcutModifierAreDiscarded();
    void modifierComboBecomesTheShortcut();
    void shortcutOfTheWindowDoesNotFireWhileRecording();
    void clickingTwiceLeavesTheShortcutAndNoFilter();
    void clearButtonRemovesTheShortcut();
    void keyReleasesAreNotListenedTo();
    void leavingTheScreenRemovesTheFilter();
    void destroyedWhileRecordingRemovesTheFilter();
    void keyboardStartsRecordingAndHasAccessibleNames();
    void tellsWhenItStartsAndStopsListening_data();
    void tellsWhenItStartsAndStopsListening();
};

void HotkeyRecorderTest::idleStatesShowTheShortcutOrThePrompt() {
    Harness none(std::nullopt);
    QCOMPARE(none.recorder->fieldText(), QStringLiteral("Click to record shortcut"));
    QVERIFY(none.recorder->clearButton()->isHidden());
    QVERIFY(!none.recorder->hasKeyFilter());

    Harness some(existingCombo());
    QCOMPARE(some.recorder->fieldText(), QStringLiteral("\u21E7\u2318S"));
    QVERIFY(!some.recorder->clearButton()->isHidden());
    QCOMPARE(some.recorder->clearButton()->toolTip(), QStringLiteral("Clear hotkey"));

    some.clickField();
    QVERIFY(some.recorder->isRecording());
    QVERIFY(some.recorder->hasKeyFilter());
    QCOMPARE(some.recorder->fieldText(), QStringLiteral("Press keys to record\u2026"));
    QVERIFY(some.recorder->field()->isRecordingLook());
    QVERIFY(some.recorder->clearButton()->isHidden());
}

void HotkeyRecorderTest::escapeCancelsWithAnyModifiers_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("nativeModifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::newRow("Escape") << 0 << 0u << xEscape;
    QTest::newRow("command-Escape") << int(Qt::MetaModifier) << xMod4Mask << xEscape;
    QTest::newRow("control-shift-Escape")
        << int(Qt::ControlModifier | Qt::ShiftModifier) << (xControlMask | xShiftMask) << xEscape;
    QTest::newRow("Escape without a known key position")
        << int(Qt::ControlModifier) << xControlMask << 0u;
}

void HotkeyRecorderTest::escapeCancelsWithAnyModifiers() {
    QFETCH(int, modifiers);
    QFETCH(quint32, nativeModifiers);
    QFETCH(quint32, scanCode);
    Harness h(existingCombo());
    h.clickField();
    h.press(Key{Qt::Key_Escape, Qt::KeyboardModifiers(modifiers), scanCode, nativeModifiers,
                QStringLiteral("\x1b")});
    QVERIFY(!h.recorder->isRecording());
    QVERIFY(!h.recorder->hasKeyFilter());
    QCOMPARE(h.combo, std::optional(existingCombo()));
    QCOMPARE(h.writes, 0);
    QVERIFY(!h.recorder->clearButton()->isHidden());
}

void HotkeyRecorderTest::keysWithoutAShortcutModifierAreDiscarded_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain letter") << int(Qt::Key_A) << 0 << xA << QStringLiteral("a");
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << xShiftLeft
                                 << QString();
    QTest::newRow("key the translation does not know")
        << int(Qt::Key_A) << 0 << 0u << QStringLiteral("a");
}

void HotkeyRecorderTest::keysWithoutAShortcutModifierAreDiscarded() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(QString, text);
    Harness h(std::nullopt);
    h.clickField();
    h.press(Key{qtKey, Qt::KeyboardModifiers(modifiers), scanCode, 0, text});
    QVERIFY(h.recorder->isRecording());
    QVERIFY(h.recorder->hasKeyFilter());
    QCOMPARE(h.writes, 0);
    // The letter reached no other control.
    QCOMPARE(h.other->text(), QString());
}

void HotkeyRecorderTest::modifierComboBecomesTheShortcut() {
    Harness h(existingCombo());
    h.clickField();
    h.press(controlOptionC);
    QCOMPARE(h.writes, 1);
    QVERIFY(h.combo.has_value());
    QCOMPARE(QString::fromStdString(h.combo->display), QStringLiteral("\u2303\u2325C"));
    QVERIFY(!h.recorder->isRecording());
    QVERIFY(!h.recorder->hasKeyFilter());
    QCOMPARE(h.recorder->fieldText(), QStringLiteral("\u2303\u2325C"));
    QVERIFY(!h.recorder->clearButton()->isHidden());

    // Once recording has ended, keys reach the window again.
    h.press(plainA);
    QCOMPARE(h.other->text(), QStringLiteral("a"));
}

void HotkeyRecorderTest::shortcutOfTheWindowDoesNotFireWhileRecording() {
    Harness h(std::nullopt);
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F5), &h.window);
    QSignalSpy fired(shortcut, &QShortcut::activated);
    // Through the window, as the window system delivers keys, so the shortcut map sees them.
    QTest::keyClick(h.window.windowHandle(), Qt::Key_F5);
    QCOMPARE(fired.count(), 1);
    h.clickField();
    QTest::keyClick(h.window.windowHandle(), Qt::Key_F5);
    QCOMPARE(fired.count(), 1);
    QVERIFY(h.recorder->isRecording());
}

void HotkeyRecorderTest::clickingTwiceLeavesTheShortcutAndNoFilter() {
    Harness h(existingCombo());
    h.clickField();
    h.clickField();
    QVERIFY(!h.recorder->isRecording());
    QVERIFY(!h.recorder->hasKeyFilter());
    QCOMPARE(h.combo, std::optional(existingCombo()));
    QCOMPARE(h.writes, 0);
    h.press(plainA);
    QCOMPARE(h.other->text(), QStringLiteral("a"));
}

void HotkeyRecorderTest::clearButtonRemovesTheShortcut() {
    Harness h(existingCombo());
    QTest::mouseClick(h.recorder->clearButton(), Qt::LeftButton);
    QCOMPARE(h.combo, std::nullopt);
    QCOMPARE(h.writes, 1);
    QVERIFY(h.recorder->clearButton()->isHidden());
    QCOMPARE(h.recorder->fieldText(), QStringLiteral("Click to record shortcut"));
}

void HotkeyRecorderTest::keyReleasesAreNotListenedTo() {
    Harness h(std::nullopt);
    h.clickField();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, xC, 0,
                      xControlMask | xMod1Mask, QStringLiteral("\x03"));
    QApplication::sendEvent(h.other, &release);
    QVERIFY(h.recorder->isRecording());
    QCOMPARE(h.writes, 0);
}

void HotkeyRecorderTest::leavingTheScreenRemovesTheFilter() {
    Harness h(std::nullopt);
    h.clickField();
    h.recorder->hide();
    QVERIFY(!h.recorder->hasKeyFilter());
    // The look stays; keys go to the window again.
    QVERIFY(h.recorder->isRecording());
    h.press(plainA);
    QCOMPARE(h.other->text(), QStringLiteral("a"));

    // Starting again installs exactly one filter.
    h.recorder->show();
    h.clickField();
    QVERIFY(!h.recorder->isRecording());
    h.clickField();
    QVERIFY(h.recorder->hasKeyFilter());
    h.press(controlOptionC);
    QCOMPARE(h.writes, 1);
}

void HotkeyRecorderTest::destroyedWhileRecordingRemovesTheFilter() {
    Harness h(std::nullopt);
    h.clickField();
    delete h.recorder;
    h.recorder = nullptr;
    QCOMPARE(h.listening, (std::vector<bool>{true, false}));
    // A key press after the recorder is gone must not reach its filter (the sanitizer would
    // catch the use after free) and goes to the window as usual.
    h.press(plainA);
    QCOMPARE(h.other->text(), QStringLiteral("a"));
}

void HotkeyRecorderTest::keyboardStartsRecordingAndHasAccessibleNames() {
    Harness h(std::nullopt);
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.recorder->field()->setFocus();
    QTest::keyClick(h.recorder->field(), Qt::Key_Space);
    QVERIFY(h.recorder->isRecording());

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(h.recorder->field());
    QVERIFY(field != nullptr);
    QCOMPARE(field->role(), QAccessible::Button);
    QVERIFY(!field->text(QAccessible::Name).isEmpty());
    QAccessibleInterface* clear = QAccessible::queryAccessibleInterface(h.recorder->clearButton());
    QCOMPARE(clear->text(QAccessible::Name), QStringLiteral("Clear hotkey"));
}

void HotkeyRecorderTest::tellsWhenItStartsAndStopsListening_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("stillRecording");
    QTest::addColumn<int>("writes");
    QTest::newRow("clicked again") << QStringLiteral("click") << false << 0;
    QTest::newRow("Escape") << QStringLiteral("escape") << false << 0;
    QTest::newRow("a shortcut recorded") << QStringLiteral("record") << false << 1;
    QTest::newRow("the window lost the keyboard") << QStringLiteral("deactivate") << false << 0;
    // Hidden, the look stays as it was; a click on the field ends it.
    QTest::newRow("hidden") << QStringLiteral("hide") << true << 0;
}

void HotkeyRecorderTest::tellsWhenItStartsAndStopsListening() {
    QFETCH(QString, end);
    QFETCH(bool, stillRecording);
    QFETCH(int, writes);
    Harness h(existingCombo());
    h.clickField();
    QCOMPARE(h.listening, std::vector<bool>{true});
    // A key without a modifier records nothing, and listening goes on.
    h.press(plainA);
    QCOMPARE(h.listening, std::vector<bool>{true});

    if (end == u"click") {
        h.clickField();
    } else if (end == u"escape") {
        h.press(Key{Qt::Key_Escape, {}, xEscape, 0, QStringLiteral("\x1b")});
    } else if (end == u"record") {
        h.press(controlOptionC);
    } else if (end == u"deactivate") {
        // Another window of the application losing focus is no concern of the recorder's.
        QWidget otherWindow;
        QEvent otherDeactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&otherWindow, &otherDeactivate);
        QCOMPARE(h.listening, std::vector<bool>{true});
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&h.window, &deactivate);
    } else {
        h.recorder->hide();
    }
    QCOMPARE(h.listening, (std::vector<bool>{true, false}));
    QCOMPARE(h.recorder->isRecording(), stillRecording);
    QVERIFY(!h.recorder->hasKeyFilter());
    QCOMPARE(h.writes, writes);
}

} // namespace tolvo

QTEST_MAIN(tolvo::HotkeyRecorderTest)
#include "HotkeyRecorderTest.moc"
