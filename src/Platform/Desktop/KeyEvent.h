#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolvo {

// A key-down event in the form the shortcut record is built from: modifier flags with AppKit's
// bit values, the macOS virtual key code (by physical key position) and the characters the key
// gives ignoring modifiers, as UTF-8.
struct KeyEvent {
    std::uint64_t modifierFlags = 0;
    std::uint16_t keyCode = 0;
    std::optional<std::string> charactersIgnoringModifiers;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// AppKit modifier flag bits.
namespace ModifierFlag {
inline constexpr std::uint64_t capsLock = 1ULL << 16;
inline constexpr std::uint64_t shift = 1ULL << 17;
inline constexpr std::uint64_t control = 1ULL << 18;
inline constexpr std::uint64_t option = 1ULL << 19;
inline constexpr std::uint64_t command = 1ULL << 20;
inline constexpr std::uint64_t numericPad = 1ULL << 21;
inline constexpr std::uint64_t help = 1ULL << 22;
inline constexpr std::uint64_t function = 1ULL << 23;
inline constexpr std::uint64_t deviceIndependentMask = 0xFFFF0000ULL;
} // namespace ModifierFlag

// Virtual key code of Escape.
inline constexpr std::uint16_t escapeKeyCode = 53;

} // namespace tolvo
