#include "Platform/Qt/QtKeyEventTranslation.h"

#include "Platform/Desktop/KeyCodeTable.h"

#include <QKeyEvent>
#include <QString>

#include <cstdint>

namespace tolvo {

namespace {

// X's Caps Lock bit in the native modifier state.
constexpr quint32 xLockMask = 1u << 1;

struct FixedKey {
    std::uint16_t virtualKeyCode;
    char32_t character;
    std::uint64_t flags;
};

constexpr std::uint64_t functionKey = ModifierFlag::function;
constexpr std::uint64_t keypadKey = ModifierFlag::numericPad;
constexpr std::uint64_t arrowKey = ModifierFlag::function | ModifierFlag::numericPad;

// Keys whose characters AppKit fixes whatever the layout, with the flag bits it adds for them.
// The private-use characters are AppKit's function-key characters.
constexpr FixedKey fixedKeys[] = {
    {0x24, U'\r', 0},                                    // Return
    {0x30, U'\t', 0},                                    // Tab
    {0x31, U' ', 0},                                     // Space
    {0x33, U'\x7f', 0},                                  // Delete (backward)
    {0x35, U'\x1b', 0},                                  // Escape
    {0x75, U'\uF728', functionKey},                      // Forward Delete
    {0x72, U'\uF746', functionKey | ModifierFlag::help}, // Help
    {0x73, U'\uF729', functionKey},                      // Home
    {0x77, U'\uF72B', functionKey},                      // End
    {0x74, U'\uF72C', functionKey},                      // Page Up
    {0x79, U'\uF72D', functionKey},                      // Page Down
    {0x7E, U'\uF700', arrowKey},                         // Up Arrow
    {0x7D, U'\uF701', arrowKey},                         // Down Arrow
    {0x7B, U'\uF702', arrowKey},                         // Left Arrow
    {0x7C, U'\uF703', arrowKey},                         // Right Arrow
    {0x7A, U'\uF704', functionKey},                      // F1
    {0x78, U'\uF705', functionKey},                      // F2
    {0x63, U'\uF706', functionKey},                      // F3
    {0x76, U'\uF707', functionKey},                      // F4
    {0x60, U'\uF708', functionKey},                      // F5
    {0x61, U'\uF709', functionKey},                      // F6
    {0x62, U'\uF70A', functionKey},                      // F7
    {0x64, U'\uF70B', functionKey},                      // F8
    {0x65, U'\uF70C', functionKey},                      // F9
    {0x6D, U'\uF70D', functionKey},                      // F10
    {0x67, U'\uF70E', functionKey},                      // F11
    {0x6F, U'\uF70F', functionKey},                      // F12
    {0x69, U'\uF710', functionKey},                      // F13
    {0x6B, U'\uF711', functionKey},                      // F14
    {0x71, U'\uF712', functionKey},                      // F15
    {0x6A, U'\uF713', functionKey},                      // F16
    {0x40, U'\uF714', functionKey},                      // F17
    {0x4F, U'\uF715', functionKey},                      // F18
    {0x50, U'\uF716', functionKey},                      // F19
    {0x5A, U'\uF717', functionKey},                      // F20
    // The keypad gives its own symbols whatever the state of Num Lock: the keyboards the codes
    // come from have no Num Lock.
    {0x52, U'0', keypadKey},
    {0x53, U'1', keypadKey},
    {0x54, U'2', keypadKey},
    {0x55, U'3', keypadKey},
    {0x56, U'4', keypadKey},
    {0x57, U'5', keypadKey},
    {0x58, U'6', keypadKey},
    {0x59, U'7', keypadKey},
    {0x5B, U'8', keypadKey},
    {0x5C, U'9', keypadKey},
    {0x41, U'.', keypadKey},
    {0x43, U'*', keypadKey},
    {0x45, U'+', keypadKey},
    {0x4E, U'-', keypadKey},
    {0x4B, U'/', keypadKey},
    {0x4C, U'\x03', keypadKey}, // keypad Enter
    {0x51, U'=', keypadKey},
    {0x5F, U',', keypadKey},
};

const FixedKey* fixedKeyFor(std::uint16_t virtualKeyCode) {
    for (const FixedKey& key : fixedKeys) {
        if (key.virtualKeyCode == virtualKeyCode) {
            return &key;
        }
    }
    return nullptr;
}

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> charactersWithShiftOnly(const QKeyEvent& event, bool shift) {
    // Qt's key() holds the Unicode code point for keys that give a character; everything from
    // Qt::Key_Escape up names a key instead.
    const int key = event.key();
    if (key >= 0x20 && key < Qt::Key_Escape && !(key >= 0xD800 && key <= 0xDFFF)) {
        const char32_t point = static_cast<char32_t>(key);
        QString text = QString::fromUcs4(&point, 1);
        text = shift ? text.toUpper() : text.toLower();
        return utf8(text);
    }
    const QString text = event.text();
    if (!text.isEmpty() && !hasControlCharacter(text)) {
        return utf8(text);
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyEvent> keyEventFrom(const QKeyEvent& event) {
    const std::optional<std::uint16_t> virtualKeyCode =
        KeyCodeTable::virtualKeyCodeForXKeycode(event.nativeScanCode());
    if (!virtualKeyCode) {
        return std::nullopt;
    }

    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    std::uint64_t flags = 0;
    if (event.nativeModifiers() & xLockMask) {
        flags |= ModifierFlag::capsLock;
    }
    if (shift) {
        flags |= ModifierFlag::shift;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        flags |= ModifierFlag::control;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        flags |= ModifierFlag::option;
    }
    if (modifiers.testFlag(Qt::MetaModifier)) {
        flags |= ModifierFlag::command;
    }

    KeyEvent result;
    result.keyCode = *virtualKeyCode;
    if (const FixedKey* fixed = fixedKeyFor(*virtualKeyCode)) {
        result.modifierFlags = flags | fixed->flags;
        result.charactersIgnoringModifiers = utf8(QString::fromUcs4(&fixed->character, 1));
    } else {
        result.modifierFlags = flags;
        result.charactersIgnoringModifiers = charactersWithShiftOnly(event, shift);
    }
    return result;
}

} // namespace tolvo
