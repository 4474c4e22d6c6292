#include "Models/TolvoJson.h"

#include "SampleConfigs.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace tolvo {
namespace {

using OrderedJson = nlohmann::ordered_json;

const std::string defaultConfigJson =
    R"({"mouseButton":"left","clickIntervalSeconds":7.0,"stopMode":"after_clicks",)"
    R"("maxClicks":100,"startDelaySeconds":0.0,"requireStationaryMouse":false,)"
    R"("stationarySeconds":1.0,"playClickSound":false,"minimizeToTray":false})";

HotkeyCombo controlOptionC() {
    return HotkeyCombo{0xC0000, 8, "\u2303\u2325C"};
}

std::vector<std::string> keysOf(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

TEST(ConfigEncoding, DefaultIsCompactInFieldOrderWithoutHotkey) {
    EXPECT_EQ(encodeJson(TolvoConfig{}), defaultConfigJson);
}

TEST(ConfigEncoding, AbsentCountIsLeftOutAndHotkeyNestsInPlace) {
    EXPECT_EQ(encodeJson(everyFieldSetConfig()),
              R"({"mouseButton":"middle","clickIntervalSeconds":0.25,"stopMode":"manual",)"
              R"("startDelaySeconds":2.5,"requireStationaryMouse":true,"stationarySeconds":0.1,)"
              R"("hotkey":{"modifierFlagsRaw":786432,"keyCode":8,"display":"⌃⌥C"},)"
              R"("playClickSound":true,"minimizeToTray":true})");
}

struct NonFiniteCase {
    const char* name;
    std::function<void(TolvoConfig&, double)> set;
};

class ConfigEncodingRefuses : public testing::TestWithParam<NonFiniteCase> {};

TEST_P(ConfigEncodingRefuses, NonFiniteNumbers) {
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        TolvoConfig config;
        GetParam().set(config, bad);
        EXPECT_THROW(encodeJson(config), EncodingError);
        EXPECT_THROW(encodeExportJson(config), EncodingError);
        EXPECT_THROW(encodeJson(std::vector<Preset>{Preset{.name = "p", .config = config}}),
                     EncodingError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ConfigEncodingRefuses,
    testing::Values(
        NonFiniteCase{"Interval", [](TolvoConfig& c, double v) { c.clickIntervalSeconds = v; }},
        NonFiniteCase{"Delay", [](TolvoConfig& c, double v) { c.startDelaySeconds = v; }},
        NonFiniteCase{"Stationary", [](TolvoConfig& c, double v) { c.stationarySeconds = v; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ConfigEncoding, RefusesDisplayThatIsNotUtf8) {
    TolvoConfig config;
    config.hotkey = HotkeyCombo{0x40000, 0, "\xFF"};
    EXPECT_THROW(encodeJson(config), EncodingError);
}

TEST(ConfigEncoding, RoundTripsExtremeValues) {
    std::vector<TolvoConfig> configs{TolvoConfig{}, everyFieldSetConfig()};
    TolvoConfig extreme;
    extreme.mouseButton = MouseButton::right;
    extreme.clickIntervalSeconds = std::numeric_limits<double>::denorm_min();
    extreme.startDelaySeconds = std::numeric_limits<double>::max();
    extreme.stationarySeconds = -0.1;
    extreme.maxClicks = std::numeric_limits<std::int64_t>::min();
    extreme.hotkey = HotkeyCombo{std::numeric_limits<std::uint64_t>::max(),
                                 std::numeric_limits<std::uint32_t>::max(), ""};
    configs.push_back(extreme);
    extreme.maxClicks = std::numeric_limits<std::int64_t>::max();
    extreme.clickIntervalSeconds = 0.1 + 0.2;
    configs.push_back(extreme);
    for (const TolvoConfig& config : configs) {
        EXPECT_EQ(decodeTolvoConfig(encodeJson(config)), config) << encodeJson(config);
        EXPECT_EQ(decodeTolvoConfig(encodeExportJson(config)), config);
    }
}

TEST(ConfigExport, PrettyWithKeysAscendingAtEveryLevel) {
    const std::string text = encodeExportJson(everyFieldSetConfig());
    EXPECT_NE(text.find("\n  \"clickIntervalSeconds\": 0.25,\n"), std::string::npos) << text;
    const auto parsed = OrderedJson::parse(text);
    EXPECT_EQ(keysOf(parsed),
              (std::vector<std::string>{"clickIntervalSeconds", "hotkey", "minimizeToTray",
                                        "mouseButton", "playClickSound", "requireStationaryMouse",
                                        "startDelaySeconds", "stationarySeconds", "stopMode"}));
    EXPECT_EQ(keysOf(parsed["hotkey"]),
              (std::vector<std::string>{"display", "keyCode", "modifierFlagsRaw"}));
    EXPECT_EQ(parsed["hotkey"]["display"], "\u2303\u2325C");
}

TEST(ConfigExport, DefaultHoldsNineKeysWithTheirValues) {
    const auto parsed = OrderedJson::parse(encodeExportJson(TolvoConfig{}));
    EXPECT_EQ(keysOf(parsed),
              (std::vector<std::string>{"clickIntervalSeconds", "maxClicks", "minimizeToTray",
                                        "mouseButton", "playClickSound", "requireStationaryMouse",
                                        "startDelaySeconds", "stationarySeconds", "stopMode"}));
    EXPECT_EQ(parsed["clickIntervalSeconds"], 7);
    EXPECT_EQ(parsed["maxClicks"], 100);
    EXPECT_EQ(parsed["minimizeToTray"], false);
    EXPECT_EQ(parsed["mouseButton"], "left");
    EXPECT_EQ(parsed["playClickSound"], false);
    EXPECT_EQ(parsed["requireStationaryMouse"], false);
    EXPECT_EQ(parsed["startDelaySeconds"], 0);
    EXPECT_EQ(parsed["stationarySeconds"], 1);
    EXPECT_EQ(parsed["stopMode"], "after_clicks");
}

TEST(HotkeyCoding, RoundTripsAndKeepsKeyOrder) {
    EXPECT_EQ(encodeJson(controlOptionC()),
              R"({"modifierFlagsRaw":786432,"keyCode":8,"display":"⌃⌥C"})");
    EXPECT_EQ(decodeHotkeyCombo(encodeJson(controlOptionC())), controlOptionC());
}

TEST(HotkeyCoding, TakesTheStoredDisplayAsItIs) {
    EXPECT_EQ(decodeHotkeyCombo(R"({"modifierFlagsRaw":0,"keyCode":0,"display":"anything"})"),
              (HotkeyCombo{0, 0, "anything"}));
}

struct AcceptCase {
    const char* name;
    std::function<void(OrderedJson&)> change;
    std::function<void(TolvoConfig&)> expect;
};

class ConfigDecodingAccepts : public testing::TestWithParam<AcceptCase> {};

TEST_P(ConfigDecodingAccepts, GivesTheValues) {
    auto json = OrderedJson::parse(defaultConfigJson);
    GetParam().change(json);
    TolvoConfig expected;
    GetParam().expect(expected);
    EXPECT_EQ(decodeTolvoConfig(json.dump()), expected) << json.dump();
}

const OrderedJson hotkeyJson = {{"modifierFlagsRaw", 786432}, {"keyCode", 8}, {"display", "x"}};

const AcceptCase acceptCases[] = {
    {"AsWritten", [](OrderedJson&) {}, [](TolvoConfig&) {}},
    {"WithoutMaxClicks", [](OrderedJson& j) { j.erase("maxClicks"); },
     [](TolvoConfig& c) { c.maxClicks.reset(); }},
    {"NullMaxClicks", [](OrderedJson& j) { j["maxClicks"] = nullptr; },
     [](TolvoConfig& c) { c.maxClicks.reset(); }},
    {"NullHotkey", [](OrderedJson& j) { j["hotkey"] = nullptr; }, [](TolvoConfig&) {}},
    {"Hotkey", [](OrderedJson& j) { j["hotkey"] = hotkeyJson; },
     [](TolvoConfig& c) {
         c.hotkey = HotkeyCombo{786432, 8, "x"};
     }},
    {"HotkeyWithExtraKey",
     [](OrderedJson& j) {
         j["hotkey"] = hotkeyJson;
         j["hotkey"]["carbon"] = 6144;
     },
     [](TolvoConfig& c) {
         c.hotkey = HotkeyCombo{786432, 8, "x"};
     }},
    {"WholeNumberInterval", [](OrderedJson& j) { j["clickIntervalSeconds"] = 7; },
     [](TolvoConfig&) {}},
    {"NegativeWholeDelay", [](OrderedJson& j) { j["startDelaySeconds"] = -3; },
     [](TolvoConfig& c) { c.startDelaySeconds = -3.0; }},
    {"TinyIntervalUnchanged", [](OrderedJson& j) { j["clickIntervalSeconds"] = 0.001; },
     [](TolvoConfig& c) { c.clickIntervalSeconds = 0.001; }},
    {"OutOfRangeCountUnchanged", [](OrderedJson& j) { j["maxClicks"] = 0; },
     [](TolvoConfig& c) { c.maxClicks = 0; }},
    {"CountWrittenWithZeroFraction", [](OrderedJson& j) { j["maxClicks"] = 100.0; },
     [](TolvoConfig&) {}},
    {"LowestCount",
     [](OrderedJson& j) { j["maxClicks"] = std::numeric_limits<std::int64_t>::min(); },
     [](TolvoConfig& c) { c.maxClicks = std::numeric_limits<std::int64_t>::min(); }},
    {"HighestCount",
     [](OrderedJson& j) { j["maxClicks"] = std::numeric_limits<std::int64_t>::max(); },
     [](TolvoConfig& c) { c.maxClicks = std::numeric_limits<std::int64_t>::max(); }},
    {"HighestFlagsAndKeyCode",
     [](OrderedJson& j) {
         j["hotkey"] = hotkeyJson;
         j["hotkey"]["modifierFlagsRaw"] = std::numeric_limits<std::uint64_t>::max();
         j["hotkey"]["keyCode"] = std::numeric_limits<std::uint32_t>::max();
     },
     [](TolvoConfig& c) {
         c.hotkey = HotkeyCombo{std::numeric_limits<std::uint64_t>::max(),
                                std::numeric_limits<std::uint32_t>::max(), "x"};
     }},
    {"ExtraKeys",
     [](OrderedJson& j) {
         j["version"] = 2;
         j["presets"] = OrderedJson::parse(R"([{"deep":[[[[[[[[[[1]]]]]]]]]]}])");
     },
     [](TolvoConfig&) {}},
    {"OtherKeyOrder",
     [](OrderedJson& j) {
         OrderedJson reversed = OrderedJson::object();
         const auto keys = keysOf(j);
         for (auto key = keys.rbegin(); key != keys.rend(); ++key)
             reversed[*key] = j[*key];
         j = reversed;
     },
     [](TolvoConfig&) {}},
};

INSTANTIATE_TEST_SUITE_P(Forms, ConfigDecodingAccepts, testing::ValuesIn(acceptCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ConfigDecoding, AcceptsEscapesAndWhitespace) {
    const auto config = decodeTolvoConfig(
        " {\n\t\"mouseButton\" : \"r\\u0069ght\", \"clickIntervalSeconds\": 1e1,"
        " \"stopMode\": \"manual\", \"startDelaySeconds\": 0, \"requireStationaryMouse\": false,"
        " \"stationarySeconds\": 1, \"playClickSound\": false, \"minimizeToTray\": false,"
        " \"hotkey\": {\"modifierFlagsRaw\": 262144, \"keyCode\": 100, \"display\":"
        " \"\\u2303F8\"}}\r\n");
    EXPECT_EQ(config.mouseButton, MouseButton::right);
    EXPECT_EQ(config.clickIntervalSeconds, 10.0);
    EXPECT_FALSE(config.maxClicks);
    EXPECT_EQ(config.hotkey, (HotkeyCombo{262144, 100, "\u2303F8"}));
}

TEST(ConfigDecoding, TinyIntervalDecodesThenFailsValidation) {
    auto json = OrderedJson::parse(defaultConfigJson);
    json["clickIntervalSeconds"] = 0.001;
    EXPECT_EQ(decodeTolvoConfig(json.dump()).validationError(),
              "Click interval must be between 0.01 and 3600.0 seconds.");
}

struct RejectCase {
    const char* name;
    std::function<void(OrderedJson&)> change;
};

class ConfigDecodingRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ConfigDecodingRejects, AsAWhole) {
    auto json = OrderedJson::parse(defaultConfigJson);
    json["hotkey"] = hotkeyJson;
    GetParam().change(json);
    EXPECT_THROW(decodeTolvoConfig(json.dump()), DecodingError) << json.dump();
}

auto set(const char* key, OrderedJson value) {
    return [key, value](OrderedJson& j) { j[key] = value; };
}

auto setInHotkey(const char* key, OrderedJson value) {
    return [key, value](OrderedJson& j) { j["hotkey"][key] = value; };
}

auto erase(const char* key) {
    return [key](OrderedJson& j) { j.erase(key); };
}

const RejectCase rejectCases[] = {
    {"WithoutMouseButton", erase("mouseButton")},
    {"WithoutInterval", erase("clickIntervalSeconds")},
    {"WithoutStopMode", erase("stopMode")},
    {"WithoutDelay", erase("startDelaySeconds")},
    {"WithoutRequireStationary", erase("requireStationaryMouse")},
    {"WithoutStationarySeconds", erase("stationarySeconds")},
    {"WithoutPlayClickSound", erase("playClickSound")},
    {"WithoutMinimizeToTray", erase("minimizeToTray")},
    {"NullRequiredKey", set("minimizeToTray", nullptr)},
    {"CapitalisedMouseButton", set("mouseButton", "Left")},
    {"UnknownMouseButton", set("mouseButton", "back")},
    {"MouseButtonAsNumber", set("mouseButton", 0)},
    {"CamelCaseStopMode", set("stopMode", "afterClicks")},
    {"IntervalAsString", set("clickIntervalSeconds", "7")},
    {"IntervalAsBoolean", set("clickIntervalSeconds", true)},
    {"IntervalAsArray", set("clickIntervalSeconds", OrderedJson::array({7}))},
    {"DelayAsObject", set("startDelaySeconds", OrderedJson::object())},
    {"CountWithFraction", set("maxClicks", 1.5)},
    {"CountAsString", set("maxClicks", "100")},
    {"CountAsBoolean", set("maxClicks", true)},
    {"CountPastInt64", set("maxClicks", 9223372036854775808ULL)},
    {"CountPastInt64AsDouble", set("maxClicks", 9.3e18)},
    {"CountBelowInt64AsDouble", set("maxClicks", -9.3e18)},
    {"BooleanAsNumber", set("playClickSound", 0)},
    {"BooleanAsString", set("requireStationaryMouse", "false")},
    {"HotkeyAsString", set("hotkey", "\u2303\u2325C")},
    {"HotkeyAsArray", set("hotkey", OrderedJson::array())},
    {"HotkeyWithoutDisplay", [](OrderedJson& j) { j["hotkey"].erase("display"); }},
    {"HotkeyWithoutKeyCode", [](OrderedJson& j) { j["hotkey"].erase("keyCode"); }},
    {"HotkeyWithoutFlags", [](OrderedJson& j) { j["hotkey"].erase("modifierFlagsRaw"); }},
    {"HotkeyNullDisplay", setInHotkey("display", nullptr)},
    {"HotkeyDisplayAsNumber", setInHotkey("display", 8)},
    {"HotkeyNegativeFlags", setInHotkey("modifierFlagsRaw", -1)},
    {"HotkeyFractionalFlags", setInHotkey("modifierFlagsRaw", 0.5)},
    {"HotkeyFlagsPast64Bits", setInHotkey("modifierFlagsRaw", 1.8446744073709552e19)},
    {"HotkeyFlagsAsString", setInHotkey("modifierFlagsRaw", "786432")},
    {"HotkeyKeyCodePast32Bits", setInHotkey("keyCode", 4294967296ULL)},
    {"HotkeyNegativeKeyCode", setInHotkey("keyCode", -1)},
};

INSTANTIATE_TEST_SUITE_P(Forms, ConfigDecodingRejects, testing::ValuesIn(rejectCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct TextCase {
    const char* name;
    std::string text;
};

class ConfigDecodingRejectsText : public testing::TestWithParam<TextCase> {};

TEST_P(ConfigDecodingRejectsText, AsAWhole) {
    EXPECT_THROW(decodeTolvoConfig(GetParam().text), DecodingError);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigDecodingRejectsText,
    testing::Values(
        TextCase{"Empty", ""}, TextCase{"Blank", "  \n"}, TextCase{"Null", "null"},
        TextCase{"Array", "[" + defaultConfigJson + "]"}, TextCase{"String", "\"left\""},
        TextCase{"Truncated", defaultConfigJson.substr(0, defaultConfigJson.size() - 1)},
        TextCase{"TrailingGarbage", defaultConfigJson + "x"},
        TextCase{"TwoObjects", defaultConfigJson + defaultConfigJson},
        TextCase{"NulThenGarbage", defaultConfigJson + std::string("\0{x\xFF", 4)},
        TextCase{"NulAtTheEnd", defaultConfigJson + std::string(1, '\0')},
        TextCase{"Garbage", std::string("\x00\xFF\xFE{\x01", 5)},
        TextCase{"Comment", "/* c */" + defaultConfigJson},
        TextCase{"InvalidUtf8InString", replaced(defaultConfigJson, "\"left\"", "\"left\xC3\"")},
        TextCase{"IntervalOverflowsDouble", replaced(defaultConfigJson, "7.0", "1e400")},
        TextCase{"NaNLiteral", replaced(defaultConfigJson, "7.0", "NaN")},
        TextCase{"CountPastInt64Digits",
                 replaced(defaultConfigJson, "100", "99999999999999999999999")}),
    [](const auto& row) { return std::string(row.param.name); });

Preset samplePreset() {
    TolvoConfig config = everyFieldSetConfig();
    return Preset{*Uuid::fromString("0f1e2d3c-4b5a-4978-8796-a5b4c3d2e1f0"), "Mine \u2014 fast",
                  config, dateWithTimeIntervalSinceReferenceDate(1.5)};
}

TEST(PresetCoding, WritesIdUpperCaseAndSecondsSinceReferenceDate) {
    const auto json = OrderedJson::parse(encodeJson(samplePreset()));
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{"id", "name", "config", "createdAt"}));
    EXPECT_EQ(json["id"], "0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F0");
    EXPECT_EQ(json["name"], "Mine \u2014 fast");
    EXPECT_EQ(json["createdAt"], 1.5);
    EXPECT_EQ(json["config"].dump(), encodeJson(everyFieldSetConfig()));
    // 2001-01-01 00:00:00 UTC is 978307200 seconds after the Unix epoch.
    Preset epoch = samplePreset();
    epoch.createdAt = Date{};
    EXPECT_EQ(OrderedJson::parse(encodeJson(epoch))["createdAt"], -978307200.0);
}

TEST(PresetCoding, RoundTripsToThePrecisionOfTheStoredNumber) {
    std::mt19937_64 random(42);
    for (int i = 0; i < 500; ++i) {
        Preset preset = samplePreset();
        preset.id = Uuid::random();
        preset.createdAt =
            std::chrono::system_clock::now() +
            std::chrono::nanoseconds(static_cast<std::int64_t>(random() % 1'000'000'000'000'000));
        const std::string text = encodeJson(preset);
        const Preset decoded = decodePreset(text);
        EXPECT_EQ(decoded.id, preset.id);
        EXPECT_EQ(decoded.name, preset.name);
        EXPECT_EQ(decoded.config, preset.config);
        EXPECT_LT(std::chrono::abs(decoded.createdAt - preset.createdAt),
                  std::chrono::microseconds(1));
        EXPECT_EQ(encodeJson(decoded), text);
    }
}

TEST(PresetCoding, ListKeepsOrderAndEmptyIsAnEmptyArray) {
    EXPECT_EQ(encodeJson(std::vector<Preset>{}), "[]");
    EXPECT_TRUE(decodePresets("[]").empty());
    Preset second = samplePreset();
    second.id = Uuid::random();
    second.name = "Second";
    const std::vector<Preset> list{samplePreset(), second};
    EXPECT_EQ(decodePresets(encodeJson(list)), list);
}

class PresetDecodingRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(PresetDecodingRejects, TheElementAndTheList) {
    auto json = OrderedJson::parse(encodeJson(samplePreset()));
    GetParam().change(json);
    EXPECT_THROW(decodePreset(json.dump()), DecodingError) << json.dump();
    const auto good = OrderedJson::parse(encodeJson(samplePreset()));
    const OrderedJson list = OrderedJson::array({good, json, good});
    EXPECT_THROW(decodePresets(list.dump()), DecodingError);
}

const RejectCase presetRejectCases[] = {
    {"WithoutId", erase("id")},
    {"WithoutName", erase("name")},
    {"WithoutConfig", erase("config")},
    {"WithoutCreatedAt", erase("createdAt")},
    {"NullCreatedAt", set("createdAt", nullptr)},
    {"IdNotAUuid", set("id", "not-a-uuid")},
    {"IdWithBraces", set("id", "{0F1E2D3C-4B5A-4978-8796-A5B4C3D2E1F0}")},
    {"IdAsNumber", set("id", 7)},
    {"NameAsNumber", set("name", 7)},
    {"CreatedAtAsString", set("createdAt", "2024-01-01")},
    {"CreatedAtAsBoolean", set("createdAt", true)},
    {"ConfigAsString", set("config", "{}")},
    {"ConfigMissingKey", [](OrderedJson& j) { j["config"].erase("stopMode"); }},
    {"ConfigBadHotkey", [](OrderedJson& j) { j["config"]["hotkey"].erase("display"); }},
};

INSTANTIATE_TEST_SUITE_P(Forms, PresetDecodingRejects, testing::ValuesIn(presetRejectCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PresetCoding, AcceptsLowerCaseIdAndExtraKeys) {
    auto json = OrderedJson::parse(encodeJson(samplePreset()));
    json["id"] = "0f1e2d3c-4b5a-4978-8796-a5b4c3d2e1f0";
    json["builtIn"] = false;
    EXPECT_EQ(decodePreset(json.dump()), samplePreset());
}

TEST(PresetCoding, ListMustBeAnArray) {
    EXPECT_THROW(decodePresets(encodeJson(samplePreset())), DecodingError);
    EXPECT_THROW(decodePresets("[]" + std::string("\0]", 2)), DecodingError);
    EXPECT_THROW(decodePresets("null"), DecodingError);
    EXPECT_THROW(decodePresets("[1]"), DecodingError);
}

TEST(HostileJson, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const std::size_t depth = 100000;
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_THROW(decodeTolvoConfig(arrays), DecodingError);
    EXPECT_THROW(decodePresets(arrays), DecodingError);
    std::string objects;
    for (std::size_t i = 0; i < depth; ++i)
        objects += "{\"a\":";
    objects += "1" + std::string(depth, '}');
    EXPECT_THROW(decodeTolvoConfig(objects), DecodingError);
    // Unclosed, as a truncated file would be.
    EXPECT_THROW(decodePresets(std::string(depth, '[')), DecodingError);
    // Inside an unknown key of an otherwise good record.
    std::string inExtraKey = defaultConfigJson;
    inExtraKey.insert(1, "\"extra\":" + arrays + ",");
    EXPECT_THROW(decodeTolvoConfig(inExtraKey), DecodingError);
}

TEST(HostileJson, ModerateNestingInAnUnknownKeyIsIgnored) {
    std::string text = defaultConfigJson;
    text.insert(1, "\"extra\":" + std::string(40, '[') + std::string(40, ']') + ",");
    EXPECT_EQ(decodeTolvoConfig(text), TolvoConfig{});
}

TEST(HostileJson, FiftyMegabytesOfGarbage) {
    const std::size_t size = 50U << 20;
    std::string garbage(size, '\0');
    std::uint32_t state = 7;
    for (char& c : garbage) {
        state = state * 1664525U + 1013904223U;
        c = static_cast<char>(state >> 24);
    }
    EXPECT_THROW(decodeTolvoConfig(garbage), DecodingError);
    EXPECT_THROW(decodePresets(std::string(size, '[')), DecodingError);
    // A number far too long for any type.
    std::string config = encodeJson(TolvoConfig{});
    config.replace(config.find("7.0"), 3, std::string(1U << 20, '9'));
    EXPECT_THROW(decodeTolvoConfig(config), DecodingError);
}

TEST(HostileJson, EveryTruncationAndByteFlipFailsCleanly) {
    Preset preset = samplePreset();
    const std::string text = encodeJson(std::vector<Preset>{preset, preset});
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_THROW(decodePresets(text.substr(0, length)), DecodingError) << length;

    std::mt19937 random(1);
    for (int i = 0; i < 3000; ++i) {
        std::string mutated = text;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f)
            mutated[random() % mutated.size()] = static_cast<char>(random());
        try {
            decodePresets(mutated);
        } catch (const DecodingError&) {
        }
    }
}

} // namespace
} // namespace tolvo
