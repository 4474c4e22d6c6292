#include "Models/HotkeyPreset.h"

namespace tolvo {
namespace {

HotkeyPreset entry(const char* label, std::uint64_t flags, std::uint32_t keyCode,
                   const char* display) {
    return HotkeyPreset{Uuid::random(), label, HotkeyCombo{flags, keyCode, display}};
}

} // namespace

const std::vector<HotkeyPreset>& HotkeyPreset::all() {
    // The displays of the first and fourth entries put the command glyph first, unlike a
    // recorded shortcut's display; they are shown as written here.
    static const std::vector<HotkeyPreset> presets{
        entry("\u2318\u2325A  (Command + Option + A)", 0x180000, 0, "\u2318\u2325A"),
        entry("\u2303\u2325C  (Control + Option + C)", 0xC0000, 8, "\u2303\u2325C"),
        entry("\u2303\u2325S  (Control + Option + S)", 0xC0000, 1, "\u2303\u2325S"),
        entry("\u2318\u21E7F  (Command + Shift + F)", 0x120000, 3, "\u2318\u21E7F"),
        entry("\u2303\u2325Z  (Control + Option + Z)", 0xC0000, 6, "\u2303\u2325Z"),
        entry("\u2303F8  (Control + F8)", 0x40000, 100, "\u2303F8"),
        entry("\u2303F9  (Control + F9)", 0x40000, 101, "\u2303F9"),
        entry("\u2303F10 (Control + F10)", 0x40000, 109, "\u2303F10"),
    };
    return presets;
}

} // namespace tolvo
