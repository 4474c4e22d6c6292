#include "Platform/Qt/QtKeyEventTranslation.h"

#include "Models/HotkeyCombo.h"

#include <QKeyEvent>
#include <QTest>

#include <optional>
#include <string>

Q_DECLARE_METATYPE(std::optional<tolvo::KeyEvent>)

namespace tolvo {

namespace {

// X modifier state bits as the X server sends them.
constexpr quint32 xShift = 1u << 0;
constexpr quint32 xLock = 1u << 1;
constexpr quint32 xControl = 1u << 2;
constexpr quint32 xMod1 = 1u << 3;
constexpr quint32 xMod2 = 1u << 4; // Num Lock on the usual keymaps
constexpr quint32 xMod4 = 1u << 6;

// X keycode of an evdev code.
constexpr quint32 x(quint32 evdev) {
    return evdev + 8;
}

KeyEvent keyEvent(std::uint64_t flags, std::uint16_t keyCode, std::optional<std::string> chars) {
    return KeyEvent{flags, keyCode, std::move(chars)};
}

} // namespace

class QtKeyEventTranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void translatesAKeyPress_data();
    void translatesAKeyPress();
};

void QtKeyEventTranslationTest::translatesAKeyPress_data() {
    using namespace ModifierFlag;
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("nativeModifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<KeyEvent>>("expected");
    // What the shortcut recorder would show for it; empty when it makes no shortcut.
    QTest::addColumn<QString>("display");

    const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("control option C: control code text is not the character")
        << int(Qt::Key_C) << ctrlAlt << x(46) << (xControl | xMod1) << QStringLiteral("\x03")
        << std::optional(keyEvent(control | option, 8, "c")) << QStringLiteral("⌃⌥C");
    QTest::newRow("Num Lock on changes nothing")
        << int(Qt::Key_C) << ctrlAlt << x(46) << (xControl | xMod1 | xMod2)
        << QStringLiteral("\x03") << std::optional(keyEvent(control | option, 8, "c"))
        << QStringLiteral("⌃⌥C");
    QTest::newRow("Caps Lock is a flag, the letter stays small")
        << int(Qt::Key_C) << ctrlAlt << x(46) << (xControl | xMod1 | xLock)
        << QStringLiteral("\x03") << std::optional(keyEvent(capsLock | control | option, 8, "c"))
        << QStringLiteral("⌃⌥C");
    QTest::newRow("caps lock alone")
        << int(Qt::Key_A) << Qt::KeyboardModifiers{} << x(30) << xLock << QStringLiteral("A")
        << std::optional(keyEvent(capsLock, 0, "a")) << QString();
    QTest::newRow("shift command A: Super is command")
        << int(Qt::Key_A) << (Qt::ShiftModifier | Qt::MetaModifier) << x(30) << (xShift | xMod4)
        << QStringLiteral("A") << std::optional(keyEvent(shift | command, 0, "A"))
        << QStringLiteral("⇧⌘A");
    QTest::newRow("all four with Z")
        << int(Qt::Key_Z) << (ctrlAlt | Qt::ShiftModifier | Qt::MetaModifier) << x(44)
        << (xShift | xControl | xMod1 | xMod4) << QString()
        << std::optional(keyEvent(control | option | shift | command, 6, "Z"))
        << QStringLiteral("⌃⌥⇧⌘Z");
    QTest::newRow("shift gives the shifted digit")
        << int(Qt::Key_Exclam) << (Qt::ShiftModifier | Qt::ControlModifier) << x(2)
        << (xShift | xControl) << QStringLiteral("!")
        << std::optional(keyEvent(shift | control, 18, "!")) << QStringLiteral("⌃⇧!");
    QTest::newRow("option e acute, from the layout")
        << int(Qt::Key_Eacute) << Qt::KeyboardModifiers(Qt::AltModifier) << x(3) << xMod1
        << QStringLiteral("é") << std::optional(keyEvent(option, 19, "é")) << QStringLiteral("⌥É");
    QTest::newRow("control space")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << x(57) << xControl
        << QStringLiteral(" ") << std::optional(keyEvent(control, 49, " "))
        << QStringLiteral("⌃Space");
    QTest::newRow("control return")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << x(28) << xControl
        << QStringLiteral("\r") << std::optional(keyEvent(control, 36, "\r"))
        << QStringLiteral("⌃↩");
    QTest::newRow("escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers{} << x(1) << 0u
                            << QStringLiteral("\x1b")
                            << std::optional(keyEvent(0, escapeKeyCode, "\x1b")) << QString();
    QTest::newRow("control F8 has the function bit")
        << int(Qt::Key_F8) << Qt::KeyboardModifiers(Qt::ControlModifier) << x(66) << xControl
        << QString() << std::optional(keyEvent(control | function, 100, "\uF70B"))
        << QStringLiteral("⌃F8");
    QTest::newRow("control F20") << int(Qt::Key_F20) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << x(190) << xControl << QString()
                                 << std::optional(keyEvent(control | function, 90, "\uF717"))
                                 << QStringLiteral("⌃\uF717");
    QTest::newRow("option left arrow is function and numeric pad")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier) << x(105) << xMod1
        << QString() << std::optional(keyEvent(option | function | numericPad, 123, "\uF702"))
        << QStringLiteral("⌥←");
    QTest::newRow("home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ShiftModifier) << x(102)
                          << xShift << QString()
                          << std::optional(keyEvent(shift | function, 115, "\uF729"))
                          << QStringLiteral("⇧↖");
    QTest::newRow("forward delete")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ControlModifier) << x(111) << xControl
        << QString() << std::optional(keyEvent(control | function, 117, "\uF728"))
        << QStringLiteral("⌃⌦");
    QTest::newRow("backspace is delete")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << x(14) << xControl
        << QString() << std::optional(keyEvent(control, 51, "\x7f")) << QStringLiteral("⌃⌫");
    QTest::newRow("insert stands for help")
        << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier) << x(110) << xControl
        << QString() << std::optional(keyEvent(control | function | help, 114, "\uF746"))
        << QStringLiteral("⌃\uF746");
    QTest::newRow("keypad 1 with Num Lock off still gives 1")
        << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)
        << x(79) << xControl << QString() << std::optional(keyEvent(control | numericPad, 83, "1"))
        << QStringLiteral("⌃1");
    QTest::newRow("keypad enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier)
                                  << x(96) << xMod1 << QStringLiteral("\r")
                                  << std::optional(keyEvent(option | numericPad, 76, "\x03"))
                                  << QStringLiteral("⌥\x03");
    QTest::newRow("dead key gives no characters")
        << int(Qt::Key_Dead_Acute) << Qt::KeyboardModifiers(Qt::AltModifier) << x(40) << xMod1
        << QString() << std::optional(keyEvent(option, 39, std::nullopt)) << QString();
    QTest::newRow("unnamed key falls back to its text")
        << int(Qt::Key_unknown) << Qt::KeyboardModifiers(Qt::AltModifier) << x(12) << xMod1
        << QStringLiteral("ß") << std::optional(keyEvent(option, 27, "ß")) << QStringLiteral("⌥ß");
    QTest::newRow("control codes in the text are not characters")
        << int(Qt::Key_unknown) << Qt::KeyboardModifiers(Qt::ControlModifier) << x(12) << xControl
        << QStringLiteral("\x1f") << std::optional(keyEvent(control, 27, std::nullopt))
        << QString();
    QTest::newRow("a modifier key gives no key event")
        << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << x(42) << 0u
        << QString() << std::optional<KeyEvent>() << QString();
    QTest::newRow("Caps Lock key gives no key event")
        << int(Qt::Key_CapsLock) << Qt::KeyboardModifiers{} << x(58) << 0u << QString()
        << std::optional<KeyEvent>() << QString();
    QTest::newRow("no scan code gives no key event")
        << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0u << xControl
        << QString() << std::optional<KeyEvent>() << QString();
}

void QtKeyEventTranslationTest::translatesAKeyPress() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, nativeModifiers);
    QFETCH(QString, text);
    QFETCH(std::optional<KeyEvent>, expected);
    QFETCH(QString, display);

    const QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, nativeModifiers, text);
    const std::optional<KeyEvent> actual = keyEventFrom(event);

    QCOMPARE(actual.has_value(), expected.has_value());
    if (actual) {
        QCOMPARE(actual->modifierFlags, expected->modifierFlags);
        QCOMPARE(actual->keyCode, expected->keyCode);
        QCOMPARE(actual->charactersIgnoringModifiers.has_value(),
                 expected->charactersIgnoringModifiers.has_value());
        QCOMPARE(QString::fromStdString(actual->charactersIgnoringModifiers.value_or("")),
                 QString::fromStdString(expected->charactersIgnoringModifiers.value_or("")));
    }

    const std::optional<HotkeyCombo> combo =
        actual ? HotkeyCombo::fromEvent(*actual) : std::optional<HotkeyCombo>();
    QCOMPARE(combo.has_value(), !display.isEmpty());
    if (combo) {
        QCOMPARE(QString::fromStdString(combo->display), display);
        QCOMPARE(combo->keyCode, std::uint32_t{actual->keyCode});
    }
}

} // namespace tolvo

QTEST_GUILESS_MAIN(tolvo::QtKeyEventTranslationTest)
#include "QtKeyEventTranslationTest.moc"
