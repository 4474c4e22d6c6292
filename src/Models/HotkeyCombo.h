#pragma once

#include "Platform/Desktop/KeyEvent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tolvo {

// A recorded global shortcut: AppKit modifier flags (device-independent bits only), the macOS
// virtual key code and the text shown for it, such as "⌃⌥C".
struct HotkeyCombo {
    std::uint64_t modifierFlagsRaw = 0;
    std::uint32_t keyCode = 0;
    std::string display;

    // None unless a modifier (command, option, control or shift) is held and the key gives
    // characters.
    static std::optional<HotkeyCombo> fromEvent(const KeyEvent& event);

    std::uint64_t modifierFlags() const { return modifierFlagsRaw; }
    // The hot-key service's modifier mask: 256 command, 512 shift, 2048 option, 4096 control.
    std::uint32_t carbonModifiers() const;

    friend bool operator==(const HotkeyCombo&, const HotkeyCombo&) = default;
};

} // namespace tolvo
