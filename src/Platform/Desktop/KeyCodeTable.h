#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tolvo {

// One key of a standard keyboard: its macOS virtual key code (by physical position, which is
// what a stored shortcut keeps) and its Linux evdev code.
struct KeyCodeMapping {
    std::uint16_t virtualKeyCode = 0;
    std::uint16_t evdevCode = 0;
};

// The one table between macOS virtual key codes and Linux evdev codes, used in both directions:
// recording a shortcut goes from the pressed key to the virtual code, registering it goes back.
// X servers that use the evdev keymap (Xorg, Xvfb, Xwayland) number keys evdev + 8. Modifier
// keys and lock keys are not in it: they never make a key-down of their own.
namespace KeyCodeTable {

inline constexpr std::uint16_t xKeycodeOffset = 8;

std::span<const KeyCodeMapping> all();

std::optional<std::uint16_t> evdevCodeFor(std::uint16_t virtualKeyCode);
std::optional<std::uint16_t> virtualKeyCodeForEvdev(std::uint16_t evdevCode);

std::optional<std::uint16_t> xKeycodeFor(std::uint16_t virtualKeyCode);
std::optional<std::uint16_t> virtualKeyCodeForXKeycode(std::uint32_t xKeycode);

} // namespace KeyCodeTable

} // namespace tolvo
