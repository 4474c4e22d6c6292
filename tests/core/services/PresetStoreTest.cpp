#include "Services/PresetStore.h"

#include "InMemoryUserDefaults.h"
#include "Models/TolvoJson.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace tolvo {
namespace {

using OrderedJson = nlohmann::ordered_json;

Data bytes(const std::string& text) {
    return Data(text.begin(), text.end());
}

std::string text(const Data& data) {
    return std::string(data.begin(), data.end());
}

TolvoConfig customConfig() {
    TolvoConfig config;
    config.mouseButton = MouseButton::right;
    config.clickIntervalSeconds = 0.05;
    config.stopMode = StopMode::manual;
    config.maxClicks.reset();
    config.hotkey = HotkeyCombo{0x40000, 100, "\u2303F8"};
    config.minimizeToTray = true;
    return config;
}

Preset preset(const char* name, TolvoConfig config = {}) {
    return Preset{Uuid::random(), name, std::move(config),
                  dateWithTimeIntervalSinceReferenceDate(789012345.25)};
}

class PresetStoreTest : public testing::Test {
protected:
    InMemoryUserDefaults defaults;
    PresetStore store{defaults};
};

TEST_F(PresetStoreTest, FirstLaunchGivesDefaultsAndStoresNothing) {
    EXPECT_EQ(store.loadConfig(), TolvoConfig::defaultConfig());
    EXPECT_TRUE(store.loadPresets().empty());
    EXPECT_EQ(defaults.writeCount(), 0U);
}

TEST_F(PresetStoreTest, ConfigIsStoredAsCompactJsonData) {
    store.saveConfig(customConfig());
    const auto stored = defaults.data("tolvo.config");
    ASSERT_TRUE(stored);
    EXPECT_EQ(text(*stored), encodeJson(customConfig()));
    EXPECT_EQ(store.loadConfig(), customConfig());
    // Every save replaces the whole value.
    store.saveConfig(TolvoConfig{});
    EXPECT_EQ(store.loadConfig(), TolvoConfig{});
}

TEST_F(PresetStoreTest, ConfigThatCannotBeEncodedLeavesTheStoredOne) {
    store.saveConfig(customConfig());
    const std::size_t writes = defaults.writeCount();
    TolvoConfig bad = customConfig();
    bad.stationarySeconds = std::numeric_limits<double>::infinity();
    store.saveConfig(bad);
    EXPECT_EQ(defaults.writeCount(), writes);
    EXPECT_EQ(store.loadConfig(), customConfig());
}

struct StoredCase {
    const char* name;
    DefaultsValue value;
};

class PresetStoreUnreadableConfig : public testing::TestWithParam<StoredCase> {};

TEST_P(PresetStoreUnreadableConfig, LoadsTheDefault) {
    InMemoryUserDefaults defaults;
    defaults.set("tolvo.config", GetParam().value);
    defaults.set("tolvo.presets", GetParam().value);
    PresetStore store(defaults);
    EXPECT_EQ(store.loadConfig(), TolvoConfig::defaultConfig());
    EXPECT_TRUE(store.loadPresets().empty());
}

std::string withoutKey(const char* key) {
    auto json = OrderedJson::parse(encodeJson(customConfig()));
    json.erase(key);
    return json.dump();
}

std::string withValue(const char* key, OrderedJson value) {
    auto json = OrderedJson::parse(encodeJson(customConfig()));
    json[key] = std::move(value);
    return json.dump();
}

const std::string goodJson = encodeJson(customConfig());

const StoredCase unreadableCases[] = {
    {"TextHoldingGoodJson", goodJson},
    {"Integer", std::int64_t{1}},
    {"Boolean", true},
    {"Double", 7.0},
    {"Date", Date{}},
    {"EmptyData", Data{}},
    {"WithoutMinimizeToTray", bytes(withoutKey("minimizeToTray"))},
    {"CamelCaseStopMode", bytes(withValue("stopMode", "afterClicks"))},
    {"CountWithFraction", bytes(withValue("maxClicks", 2.5))},
    {"Truncated", bytes(goodJson.substr(0, goodJson.size() / 2))},
    {"GarbageBytes", Data{0x00, 0xFF, 0x7B, 0x22, 0xC3, 0x28, 0x80}},
    {"Utf16", Data{0xFF, 0xFE, 0x7B, 0x00, 0x7D, 0x00}},
    {"DeepNesting", bytes(std::string(100000, '[') + std::string(100000, ']'))},
    {"JsonNull", bytes("null")},
};

INSTANTIATE_TEST_SUITE_P(Values, PresetStoreUnreadableConfig, testing::ValuesIn(unreadableCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PresetStoreTest, FiftyMegabytesOfGarbageLoadTheDefault) {
    Data garbage(50U << 20, 0);
    std::uint32_t state = 3;
    for (auto& byte : garbage) {
        state = state * 1664525U + 1013904223U;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    defaults.set("tolvo.config", garbage);
    defaults.set("tolvo.presets", std::move(garbage));
    EXPECT_EQ(store.loadConfig(), TolvoConfig::defaultConfig());
    EXPECT_TRUE(store.loadPresets().empty());
}

TEST_F(PresetStoreTest, PresetsRoundTripInListOrder) {
    const std::vector<Preset> presets{preset("First", customConfig()), preset("Second \u2014 b")};
    store.savePresets(presets);
    ASSERT_TRUE(defaults.data("tolvo.presets"));
    EXPECT_EQ(store.loadPresets(), presets);
    store.savePresets({});
    EXPECT_EQ(text(*defaults.data("tolvo.presets")), "[]");
    EXPECT_TRUE(store.loadPresets().empty());
}

TEST_F(PresetStoreTest, OneBadPresetEmptiesTheListUntilTheNextSave) {
    auto list = OrderedJson::parse(encodeJson(std::vector<Preset>{preset("A"), preset("B")}));
    list[1].erase("createdAt");
    defaults.set("tolvo.presets", bytes(list.dump()));
    EXPECT_TRUE(store.loadPresets().empty());

    const std::vector<Preset> replacement{preset("C")};
    store.savePresets(replacement);
    EXPECT_EQ(store.loadPresets(), replacement);
}

TEST_F(PresetStoreTest, PresetListThatCannotBeEncodedIsNotStored) {
    const std::vector<Preset> good{preset("Good")};
    store.savePresets(good);
    TolvoConfig bad;
    bad.clickIntervalSeconds = std::numeric_limits<double>::quiet_NaN();
    store.savePresets({preset("Good"), preset("Bad", bad)});
    EXPECT_EQ(store.loadPresets(), good);
}

TEST_F(PresetStoreTest, ConfigAndPresetsAreIndependentKeys) {
    store.saveConfig(customConfig());
    defaults.set("tolvo.presets", std::string("not data"));
    EXPECT_EQ(store.loadConfig(), customConfig());
    EXPECT_TRUE(store.loadPresets().empty());
}

TEST_F(PresetStoreTest, ExportIsThePrettySortedFileAndImportsBack) {
    const Data exported = store.exportConfig(customConfig());
    EXPECT_EQ(text(exported), encodeExportJson(customConfig()));
    EXPECT_NE(text(exported).find('\n'), std::string::npos);
    EXPECT_EQ(store.importConfig(exported), customConfig());
    // Export touches no stored value.
    EXPECT_EQ(defaults.writeCount(), 0U);
}

TEST_F(PresetStoreTest, ExportRefusesNonFiniteNumbers) {
    TolvoConfig bad;
    bad.startDelaySeconds = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(store.exportConfig(bad), EncodingError);
}

struct ImportCase {
    const char* name;
    std::string json;
    std::optional<TolvoConfig> result;
};

class PresetStoreImport : public testing::TestWithParam<ImportCase> {};

TEST_P(PresetStoreImport, GivesTheConfigOrFails) {
    InMemoryUserDefaults defaults;
    const PresetStore store(defaults);
    if (GetParam().result) {
        EXPECT_EQ(store.importConfig(bytes(GetParam().json)), *GetParam().result);
    } else {
        EXPECT_THROW(store.importConfig(bytes(GetParam().json)), DecodingError);
    }
}

TolvoConfig withInterval(double interval) {
    TolvoConfig config = customConfig();
    config.clickIntervalSeconds = interval;
    return config;
}

std::string reordered() {
    const auto json = nlohmann::json::parse(goodJson);
    return json.dump(); // a plain json object writes its keys sorted
}

const ImportCase importCases[] = {
    {"CompactStoredForm", goodJson, customConfig()},
    {"OtherKeyOrder", reordered(), customConfig()},
    {"ExtraKey", withValue("comment", "mine"), customConfig()},
    {"TinyIntervalUnvalidated", withValue("clickIntervalSeconds", 0.001), withInterval(0.001)},
    {"LacksRequiredKey", withoutKey("playClickSound"), std::nullopt},
    {"CapitalisedMouseButton", withValue("mouseButton", "Left"), std::nullopt},
    {"PresetListInstead", encodeJson(std::vector<Preset>{preset("A")}), std::nullopt},
    {"Empty", "", std::nullopt},
    {"Garbage", "\x89PNG\r\n\x1A\n", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Files, PresetStoreImport, testing::ValuesIn(importCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace tolvo
