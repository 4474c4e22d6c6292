#include "Models/HotkeyCombo.h"

#include "Platform/Foundation/Uppercased.h"

#include <string_view>

namespace tolvo {
namespace {

constexpr std::uint64_t shortcutModifiers =
    ModifierFlag::command | ModifierFlag::option | ModifierFlag::control | ModifierFlag::shift;

// Names of the keys whose characters say nothing useful (or nothing at all), by macOS virtual
// key code.
std::optional<std::string_view> namedKey(std::uint32_t keyCode) {
    switch (keyCode) {
    case 36:
        return "\u21A9"; // Return
    case 48:
        return "\u21E5"; // Tab
    case 49:
        return "Space";
    case 51:
        return "\u232B"; // Delete
    case 117:
        return "\u2326"; // Forward Delete
    case 53:
        return "\u238B"; // Escape
    case 123:
        return "\u2190"; // Left Arrow
    case 124:
        return "\u2192"; // Right Arrow
    case 126:
        return "\u2191"; // Up Arrow
    case 125:
        return "\u2193"; // Down Arrow
    case 115:
        return "\u2196"; // Home
    case 119:
        return "\u2198"; // End
    case 116:
        return "\u21DE"; // Page Up
    case 121:
        return "\u21DF"; // Page Down
    case 122:
        return "F1";
    case 120:
        return "F2";
    case 99:
        return "F3";
    case 118:
        return "F4";
    case 96:
        return "F5";
    case 97:
        return "F6";
    case 98:
        return "F7";
    case 100:
        return "F8";
    case 101:
        return "F9";
    case 109:
        return "F10";
    case 103:
        return "F11";
    case 111:
        return "F12";
    default:
        return std::nullopt;
    }
}

std::string displayText(std::uint64_t flags, std::uint32_t keyCode, std::string_view characters) {
    std::string text;
    if (flags & ModifierFlag::control)
        text += "\u2303";
    if (flags & ModifierFlag::option)
        text += "\u2325";
    if (flags & ModifierFlag::shift)
        text += "\u21E7";
    if (flags & ModifierFlag::command)
        text += "\u2318";
    if (const auto name = namedKey(keyCode))
        text += *name;
    else
        text += uppercased(characters);
    return text;
}

} // namespace

std::optional<HotkeyCombo> HotkeyCombo::fromEvent(const KeyEvent& event) {
    // Every device-independent bit is kept, not only the four modifiers: they take part in
    // equality and in the stored form.
    const std::uint64_t flags = event.modifierFlags & ModifierFlag::deviceIndependentMask;
    if ((flags & shortcutModifiers) == 0)
        return std::nullopt;
    if (!event.charactersIgnoringModifiers || event.charactersIgnoringModifiers->empty())
        return std::nullopt;
    const std::uint32_t keyCode = event.keyCode;
    return HotkeyCombo{flags, keyCode,
                       displayText(flags, keyCode, *event.charactersIgnoringModifiers)};
}

std::uint32_t HotkeyCombo::carbonModifiers() const {
    std::uint32_t mask = 0;
    if (modifierFlagsRaw & ModifierFlag::command)
        mask |= 256;
    if (modifierFlagsRaw & ModifierFlag::option)
        mask |= 2048;
    if (modifierFlagsRaw & ModifierFlag::control)
        mask |= 4096;
    if (modifierFlagsRaw & ModifierFlag::shift)
        mask |= 512;
    return mask;
}

} // namespace tolvo
