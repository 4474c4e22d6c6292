#include "Platform/Desktop/KeyCodeTable.h"

#include "Platform/Desktop/KeyEvent.h"

#include <gtest/gtest.h>
#include <set>

namespace tolvo {
namespace {

TEST(KeyCodeTable, EachCodeAppearsOnceOnEachSide) {
    std::set<std::uint16_t> virtualCodes;
    std::set<std::uint16_t> evdevCodes;
    for (const KeyCodeMapping& m : KeyCodeTable::all()) {
        EXPECT_TRUE(virtualCodes.insert(m.virtualKeyCode).second) << m.virtualKeyCode;
        EXPECT_TRUE(evdevCodes.insert(m.evdevCode).second) << m.evdevCode;
    }
}

TEST(KeyCodeTable, EveryKeyRoundTripsThroughTheXKeycode) {
    for (const KeyCodeMapping& m : KeyCodeTable::all()) {
        const auto x = KeyCodeTable::xKeycodeFor(m.virtualKeyCode);
        ASSERT_TRUE(x.has_value());
        EXPECT_EQ(*x, m.evdevCode + 8);
        EXPECT_EQ(KeyCodeTable::virtualKeyCodeForXKeycode(*x), m.virtualKeyCode);
    }
}

struct KnownKey {
    const char* name;
    std::uint16_t virtualKeyCode;
    std::uint16_t evdevCode;
};

class KeyCodeTableKnownKeys : public testing::TestWithParam<KnownKey> {};

TEST_P(KeyCodeTableKnownKeys, MapsBothWays) {
    const KnownKey& key = GetParam();
    EXPECT_EQ(KeyCodeTable::evdevCodeFor(key.virtualKeyCode), key.evdevCode);
    EXPECT_EQ(KeyCodeTable::virtualKeyCodeForEvdev(key.evdevCode), key.virtualKeyCode);
}

// Keys the shortcut presets and the display table name, plus one of each kind.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTableKnownKeys,
    testing::Values(KnownKey{"A", 0, 30}, KnownKey{"C", 8, 46}, KnownKey{"S", 1, 31},
                    KnownKey{"F", 3, 33}, KnownKey{"Z", 6, 44}, KnownKey{"one", 18, 2},
                    KnownKey{"zero", 29, 11}, KnownKey{"slash", 44, 53}, KnownKey{"Return", 36, 28},
                    KnownKey{"Tab", 48, 15}, KnownKey{"Space", 49, 57}, KnownKey{"Delete", 51, 14},
                    KnownKey{"ForwardDelete", 117, 111}, KnownKey{"Escape", escapeKeyCode, 1},
                    KnownKey{"Left", 123, 105}, KnownKey{"Right", 124, 106},
                    KnownKey{"Down", 125, 108}, KnownKey{"Up", 126, 103},
                    KnownKey{"Home", 115, 102}, KnownKey{"End", 119, 107},
                    KnownKey{"PageUp", 116, 104}, KnownKey{"PageDown", 121, 109},
                    KnownKey{"F1", 122, 59}, KnownKey{"F8", 100, 66}, KnownKey{"F9", 101, 67},
                    KnownKey{"F10", 109, 68}, KnownKey{"F12", 111, 88}, KnownKey{"F13", 105, 183},
                    KnownKey{"F20", 90, 190}, KnownKey{"Keypad0", 82, 82},
                    KnownKey{"Keypad7", 89, 71}, KnownKey{"KeypadEnter", 76, 96},
                    KnownKey{"KeypadEquals", 81, 117}),
    [](const testing::TestParamInfo<KnownKey>& row) { return std::string(row.param.name); });

TEST(KeyCodeTable, KeysWithoutAKeyDownOfTheirOwnAreAbsent) {
    // Left Ctrl, Left Shift, Caps Lock, Num Lock, Left Super.
    for (std::uint16_t evdev : {29, 42, 58, 69, 125}) {
        EXPECT_FALSE(KeyCodeTable::virtualKeyCodeForEvdev(evdev).has_value()) << evdev;
    }
    // Command, Shift, Caps Lock, Option, Control, Function, keypad Clear.
    for (std::uint16_t code : {0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3F, 0x47}) {
        EXPECT_FALSE(KeyCodeTable::evdevCodeFor(code).has_value()) << code;
    }
    EXPECT_FALSE(KeyCodeTable::virtualKeyCodeForXKeycode(0).has_value());
    EXPECT_FALSE(KeyCodeTable::virtualKeyCodeForXKeycode(7).has_value());
    EXPECT_FALSE(KeyCodeTable::virtualKeyCodeForXKeycode(0x10008).has_value());
}

} // namespace
} // namespace tolvo
