#include "Platform/Desktop/KeyCodeTable.h"

namespace tolvo {

namespace {

// Virtual key codes on the left, evdev codes (linux/input-event-codes.h) on the right. Each
// code appears once on each side, so the table reads the same both ways.
constexpr KeyCodeMapping mappings[] = {
    // Letters.
    {0x00, 30}, // A
    {0x0B, 48}, // B
    {0x08, 46}, // C
    {0x02, 32}, // D
    {0x0E, 18}, // E
    {0x03, 33}, // F
    {0x05, 34}, // G
    {0x04, 35}, // H
    {0x22, 23}, // I
    {0x26, 36}, // J
    {0x28, 37}, // K
    {0x25, 38}, // L
    {0x2E, 50}, // M
    {0x2D, 49}, // N
    {0x1F, 24}, // O
    {0x23, 25}, // P
    {0x0C, 16}, // Q
    {0x0F, 19}, // R
    {0x01, 31}, // S
    {0x11, 20}, // T
    {0x20, 22}, // U
    {0x09, 47}, // V
    {0x0D, 17}, // W
    {0x07, 45}, // X
    {0x10, 21}, // Y
    {0x06, 44}, // Z
    // Digits of the main block.
    {0x12, 2},  // 1
    {0x13, 3},  // 2
    {0x14, 4},  // 3
    {0x15, 5},  // 4
    {0x17, 6},  // 5
    {0x16, 7},  // 6
    {0x1A, 8},  // 7
    {0x1C, 9},  // 8
    {0x19, 10}, // 9
    {0x1D, 11}, // 0
    // Punctuation.
    {0x1B, 12},  // minus
    {0x18, 13},  // equal
    {0x21, 26},  // left bracket
    {0x1E, 27},  // right bracket
    {0x29, 39},  // semicolon
    {0x27, 40},  // quote
    {0x32, 41},  // grave
    {0x2A, 43},  // backslash
    {0x2B, 51},  // comma
    {0x2F, 52},  // period
    {0x2C, 53},  // slash
    {0x0A, 86},  // the extra key of ISO keyboards (section / less-than)
    {0x5D, 124}, // JIS yen
    {0x5E, 89},  // JIS underscore (ro)
    // Editing and navigation.
    {0x24, 28},  // Return
    {0x30, 15},  // Tab
    {0x31, 57},  // Space
    {0x33, 14},  // Delete (backward): Backspace
    {0x75, 111}, // Forward Delete: Delete
    {0x35, 1},   // Escape
    {0x72, 110}, // Help: Insert, which sits in its place on PC keyboards
    {0x73, 102}, // Home
    {0x77, 107}, // End
    {0x74, 104}, // Page Up
    {0x79, 109}, // Page Down
    {0x7B, 105}, // Left Arrow
    {0x7C, 106}, // Right Arrow
    {0x7D, 108}, // Down Arrow
    {0x7E, 103}, // Up Arrow
    // Function keys.
    {0x7A, 59},  // F1
    {0x78, 60},  // F2
    {0x63, 61},  // F3
    {0x76, 62},  // F4
    {0x60, 63},  // F5
    {0x61, 64},  // F6
    {0x62, 65},  // F7
    {0x64, 66},  // F8
    {0x65, 67},  // F9
    {0x6D, 68},  // F10
    {0x67, 87},  // F11
    {0x6F, 88},  // F12
    {0x69, 183}, // F13
    {0x6B, 184}, // F14
    {0x71, 185}, // F15
    {0x6A, 186}, // F16
    {0x40, 187}, // F17
    {0x4F, 188}, // F18
    {0x50, 189}, // F19
    {0x5A, 190}, // F20
    // Keypad, matched by what the key means rather than where it sits: the two keypads are laid
    // out differently.
    {0x52, 82},  // keypad 0
    {0x53, 79},  // keypad 1
    {0x54, 80},  // keypad 2
    {0x55, 81},  // keypad 3
    {0x56, 75},  // keypad 4
    {0x57, 76},  // keypad 5
    {0x58, 77},  // keypad 6
    {0x59, 71},  // keypad 7
    {0x5B, 72},  // keypad 8
    {0x5C, 73},  // keypad 9
    {0x41, 83},  // keypad decimal
    {0x43, 55},  // keypad multiply
    {0x45, 78},  // keypad plus
    {0x4E, 74},  // keypad minus
    {0x4B, 98},  // keypad divide
    {0x4C, 96},  // keypad Enter
    {0x51, 117}, // keypad equals
    {0x5F, 121}, // JIS keypad comma
};

} // namespace

namespace KeyCodeTable {

std::span<const KeyCodeMapping> all() {
    return mappings;
}

std::optional<std::uint16_t> evdevCodeFor(std::uint16_t virtualKeyCode) {
    for (const KeyCodeMapping& m : mappings) {
        if (m.virtualKeyCode == virtualKeyCode) {
            return m.evdevCode;
        }
    }
    return std::nullopt;
}

std::optional<std::uint16_t> virtualKeyCodeForEvdev(std::uint16_t evdevCode) {
    for (const KeyCodeMapping& m : mappings) {
        if (m.evdevCode == evdevCode) {
            return m.virtualKeyCode;
        }
    }
    return std::nullopt;
}

std::optional<std::uint16_t> xKeycodeFor(std::uint16_t virtualKeyCode) {
    const std::optional<std::uint16_t> evdev = evdevCodeFor(virtualKeyCode);
    if (!evdev) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*evdev + xKeycodeOffset);
}

std::optional<std::uint16_t> virtualKeyCodeForXKeycode(std::uint32_t xKeycode) {
    if (xKeycode < xKeycodeOffset || xKeycode > 0xFFFFu) {
        return std::nullopt;
    }
    return virtualKeyCodeForEvdev(static_cast<std::uint16_t>(xKeycode - xKeycodeOffset));
}

} // namespace KeyCodeTable

} // namespace tolvo
