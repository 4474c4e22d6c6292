#include "Models/HotkeyCombo.h"

#include "Models/HotkeyPreset.h"
#include "Models/TolvoJson.h"
#include "Platform/Foundation/Uppercased.h"

#include <gtest/gtest.h>
#include <set>

namespace tolvo {
namespace {

using namespace ModifierFlag;

// Plain pointers rather than optionals, null for none, so the table is constant data.
struct EventCase {
    const char* name;
    std::uint64_t flags;
    std::uint16_t keyCode;
    const char* characters;
    const char* display;
};

class HotkeyFromEvent : public testing::TestWithParam<EventCase> {};

TEST_P(HotkeyFromEvent, GivesTheDisplayOrNone) {
    const EventCase& row = GetParam();
    KeyEvent event{row.flags, row.keyCode, std::nullopt};
    if (row.characters)
        event.charactersIgnoringModifiers = row.characters;
    const auto combo = HotkeyCombo::fromEvent(event);
    ASSERT_EQ(combo.has_value(), row.display != nullptr);
    if (!combo)
        return;
    EXPECT_EQ(combo->display, row.display);
    EXPECT_EQ(combo->keyCode, row.keyCode);
    EXPECT_EQ(combo->modifierFlagsRaw, row.flags & deviceIndependentMask);
}

const EventCase eventCases[] = {
    {"CommandShiftA", command | shift, 0, "a", "\u21E7\u2318A"},
    {"AllFourModifiersZ", control | option | shift | command, 6, "z", "\u2303\u2325\u21E7\u2318Z"},
    {"ShiftAlone", shift, 0, "a", "\u21E7A"},
    {"ControlSpace", control, 49, " ", "\u2303Space"},
    {"ControlF8", control, 100, "\xEF\x9C\x8B", "\u2303F8"},
    {"OptionLeftArrow", option, 123, "\xEF\x9C\x82", "\u2325\u2190"},
    {"ControlReturn", control, 36, "\r", "\u2303\u21A9"},
    {"CommandEscape", command, 53, "\x1B", "\u2318\u238B"},
    {"OptionAcuteE", option, 14, "\u00E9", "\u2325\u00C9"},
    {"ControlDigit", control, 18, "1", "\u23031"},
    {"DeviceDependentBitsDropped", control | 0x0000FFFFULL, 8, "c", "\u2303C"},
    {"FunctionBitKeptButNotShown", control | function, 8, "c", "\u2303C"},
    {"NoModifier", 0, 0, "a", nullptr},
    {"CapsLockOnly", capsLock, 0, "a", nullptr},
    {"FunctionAndNumericPadOnly", function | numericPad, 100, "x", nullptr},
    {"EmptyCharacters", command | option, 0, "", nullptr},
    {"NoCharacters", command | option, 0, nullptr, nullptr},
    {"EmptyCharactersOnNamedKey", control, 100, "", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Events, HotkeyFromEvent, testing::ValuesIn(eventCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(HotkeyCombo, KeepsEveryDeviceIndependentBit) {
    const auto combo = HotkeyCombo::fromEvent({control | function | capsLock | 0x7, 8, "c"});
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->modifierFlagsRaw, control | function | capsLock);
    EXPECT_EQ(combo->modifierFlags(), combo->modifierFlagsRaw);
    EXPECT_NE(*combo, HotkeyPreset::all()[1].combo);
}

TEST(HotkeyCombo, MalformedCharactersStillGiveAStorableDisplay) {
    const auto combo = HotkeyCombo::fromEvent({option, 14, "\xFF"});
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->display, "\u2325\uFFFD");
    TolvoConfig config;
    config.hotkey = combo;
    EXPECT_EQ(decodeTolvoConfig(encodeJson(config)), config);
}

struct CarbonCase {
    std::uint64_t flags;
    std::uint32_t mask;
};

class HotkeyCarbonModifiers : public testing::TestWithParam<CarbonCase> {};

TEST_P(HotkeyCarbonModifiers, MapsTheFourModifiersOnly) {
    EXPECT_EQ((HotkeyCombo{GetParam().flags, 0, "x"}).carbonModifiers(), GetParam().mask);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, HotkeyCarbonModifiers,
    testing::Values(CarbonCase{command, 256}, CarbonCase{shift, 512}, CarbonCase{option, 2048},
                    CarbonCase{control, 4096}, CarbonCase{command | option, 2304},
                    CarbonCase{control | option, 6144}, CarbonCase{command | shift, 768},
                    CarbonCase{control | function, 4096}, CarbonCase{control | capsLock, 4096},
                    CarbonCase{control | option | shift | command, 6912},
                    CarbonCase{0xFFFFFFFFFFFFFFFFULL, 6912}, CarbonCase{0, 0}));

struct PresetRow {
    const char* label;
    std::uint64_t flags;
    std::uint32_t keyCode;
    const char* display;
    std::uint32_t carbon;
};

TEST(HotkeyPreset, EightEntriesInMenuOrder) {
    const PresetRow rows[] = {
        {"\u2318\u2325A  (Command + Option + A)", 0x180000, 0, "\u2318\u2325A", 2304},
        {"\u2303\u2325C  (Control + Option + C)", 0xC0000, 8, "\u2303\u2325C", 6144},
        {"\u2303\u2325S  (Control + Option + S)", 0xC0000, 1, "\u2303\u2325S", 6144},
        {"\u2318\u21E7F  (Command + Shift + F)", 0x120000, 3, "\u2318\u21E7F", 768},
        {"\u2303\u2325Z  (Control + Option + Z)", 0xC0000, 6, "\u2303\u2325Z", 6144},
        {"\u2303F8  (Control + F8)", 0x40000, 100, "\u2303F8", 4096},
        {"\u2303F9  (Control + F9)", 0x40000, 101, "\u2303F9", 4096},
        {"\u2303F10 (Control + F10)", 0x40000, 109, "\u2303F10", 4096},
    };
    const auto& all = HotkeyPreset::all();
    ASSERT_EQ(all.size(), std::size(rows));
    std::set<std::string> ids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(all[i].label, rows[i].label);
        EXPECT_EQ(all[i].combo, (HotkeyCombo{rows[i].flags, rows[i].keyCode, rows[i].display}));
        EXPECT_EQ(all[i].combo.carbonModifiers(), rows[i].carbon);
        ids.insert(all[i].id.toString());
    }
    EXPECT_EQ(ids.size(), all.size());
    EXPECT_EQ(&HotkeyPreset::all(), &all);
}

TEST(HotkeyPreset, RecordedShortcutWithSameKeysShowsGlyphsInOrder) {
    const auto recorded = HotkeyCombo::fromEvent({command | option, 0, "a"});
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->display, "\u2325\u2318A");
    EXPECT_EQ(recorded->modifierFlagsRaw, HotkeyPreset::all()[0].combo.modifierFlagsRaw);
    EXPECT_NE(*recorded, HotkeyPreset::all()[0].combo);
}

struct CaseRow {
    const char* name;
    const char* text;
    const char* upper;
};

class Uppercasing : public testing::TestWithParam<CaseRow> {};

TEST_P(Uppercasing, MapsEachCharacter) {
    EXPECT_EQ(uppercased(GetParam().text), GetParam().upper);
}

const CaseRow caseRows[] = {
    {"Ascii", "az09;", "AZ09;"},
    {"AlreadyUpper", "ABC", "ABC"},
    {"Latin1", "\u00E0\u00E9\u00F1\u00F6\u00F8\u00FE\u00FF",
     "\u00C0\u00C9\u00D1\u00D6\u00D8\u00DE\u0178"},
    {"DivisionSignUnchanged", "\u00F7", "\u00F7"},
    {"SharpSKept", "\u00DF", "\u00DF"},
    {"MicroSign", "\u00B5", "\u039C"},
    {"LatinExtendedA",
     "\u0101\u0107\u010D\u0111\u011F\u0142\u0144\u0148\u0151\u0153\u0159\u015B\u0161\u0165\u016F"
     "\u0177\u017A\u017C\u017E",
     "\u0100\u0106\u010C\u0110\u011E\u0141\u0143\u0147\u0150\u0152\u0158\u015A\u0160\u0164\u016E"
     "\u0176\u0179\u017B\u017D"},
    {"LatinExtendedAUpperKept", "\u0100\u0141\u0178\u0130", "\u0100\u0141\u0178\u0130"},
    {"DotlessIAndLongS", "\u0131\u017F", "IS"},
    {"Kra", "\u0138", "\u0138"},
    {"Greek", "\u03B1\u03B2\u03B3\u03C9\u03C2\u03C3", "\u0391\u0392\u0393\u03A9\u03A3\u03A3"},
    {"GreekTonos", "\u03AC\u03AD\u03AE\u03AF\u03CC\u03CD\u03CE",
     "\u0386\u0388\u0389\u038A\u038C\u038E\u038F"},
    {"GreekDialytika", "\u03CA\u03CB", "\u03AA\u03AB"},
    {"Cyrillic", "\u0430\u0431\u044F\u0451\u0454\u045F", "\u0410\u0411\u042F\u0401\u0404\u040F"},
    {"CyrillicExtended", "\u0491\u04D1\u04C2\u04CF", "\u0490\u04D0\u04C1\u04C0"},
    {"OtherScriptsUnchanged", "\u3042\u05D0\u20AC\U0001F600", "\u3042\u05D0\u20AC\U0001F600"},
    {"MalformedBytesReplaced", "a\xFF\xC3", "A\uFFFD\uFFFD"},
    {"OverlongReplaced", "\xC1\xA1", "\uFFFD\uFFFD"},
    {"SurrogateReplaced", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    {"TruncatedSequenceReplaced", "\xE2\x8C", "\uFFFD\uFFFD"},
    {"PastUnicodeReplaced", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Characters, Uppercasing, testing::ValuesIn(caseRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tolvo
