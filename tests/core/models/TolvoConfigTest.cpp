#include "Models/TolvoConfig.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace tolvo {
namespace {

const std::string intervalMessage = "Click interval must be between 0.01 and 3600.0 seconds.";
const std::string enterClicksMessage = "Enter the number of clicks before stopping.";
const std::string totalClicksMessage = "Total clicks must be between 1 and 10000000.";
const std::string delayMessage = "Start delay must be between 0.0 and 3600.0 seconds.";
const std::string stationaryMessage = "Stationary duration must be between 0.1 and 3600.0 seconds.";

struct ValidationCase {
    const char* name;
    std::function<void(TolvoConfig&)> change;
    std::optional<std::string> message;
};

class TolvoConfigValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(TolvoConfigValidation, GivesTheFirstFailingRule) {
    TolvoConfig config;
    GetParam().change(config);
    EXPECT_EQ(config.validationError(), GetParam().message);
    EXPECT_EQ(config.isValid(), !GetParam().message.has_value());
}

const ValidationCase validationCases[] = {
    {"Default", [](TolvoConfig&) {}, std::nullopt},
    {"IntervalAtLowerBound", [](TolvoConfig& c) { c.clickIntervalSeconds = 0.01; }, std::nullopt},
    {"IntervalAtUpperBound", [](TolvoConfig& c) { c.clickIntervalSeconds = 3600.0; }, std::nullopt},
    {"IntervalBelow", [](TolvoConfig& c) { c.clickIntervalSeconds = 0.009; }, intervalMessage},
    {"IntervalAbove", [](TolvoConfig& c) { c.clickIntervalSeconds = 3600.001; }, intervalMessage},
    {"IntervalNotANumber",
     [](TolvoConfig& c) { c.clickIntervalSeconds = std::numeric_limits<double>::quiet_NaN(); },
     intervalMessage},
    {"IntervalWinsOverMissingClicks",
     [](TolvoConfig& c) {
         c.clickIntervalSeconds = 0.001;
         c.maxClicks.reset();
     },
     intervalMessage},
    {"AfterClicksWithoutCount", [](TolvoConfig& c) { c.maxClicks.reset(); }, enterClicksMessage},
    {"ClicksZero", [](TolvoConfig& c) { c.maxClicks = 0; }, totalClicksMessage},
    {"ClicksNegative", [](TolvoConfig& c) { c.maxClicks = -5; }, totalClicksMessage},
    {"ClicksAboveTenMillion", [](TolvoConfig& c) { c.maxClicks = 10'000'001; }, totalClicksMessage},
    {"ClicksOne", [](TolvoConfig& c) { c.maxClicks = 1; }, std::nullopt},
    {"ClicksTenMillion", [](TolvoConfig& c) { c.maxClicks = 10'000'000; }, std::nullopt},
    {"ManualWithoutCount",
     [](TolvoConfig& c) {
         c.stopMode = StopMode::manual;
         c.maxClicks.reset();
     },
     std::nullopt},
    {"ManualWithZeroCount",
     [](TolvoConfig& c) {
         c.stopMode = StopMode::manual;
         c.maxClicks = 0;
     },
     std::nullopt},
    {"ClicksWinOverDelay",
     [](TolvoConfig& c) {
         c.maxClicks = 0;
         c.startDelaySeconds = -1.0;
     },
     totalClicksMessage},
    {"DelayNegative", [](TolvoConfig& c) { c.startDelaySeconds = -1.0; }, delayMessage},
    {"DelayAbove", [](TolvoConfig& c) { c.startDelaySeconds = 3601.0; }, delayMessage},
    {"DelayZero", [](TolvoConfig& c) { c.startDelaySeconds = 0.0; }, std::nullopt},
    {"DelayAtUpperBound", [](TolvoConfig& c) { c.startDelaySeconds = 3600.0; }, std::nullopt},
    {"StationaryShortWhileOff", [](TolvoConfig& c) { c.stationarySeconds = 0.05; }, std::nullopt},
    {"StationaryShortWhileOn",
     [](TolvoConfig& c) {
         c.requireStationaryMouse = true;
         c.stationarySeconds = 0.05;
     },
     stationaryMessage},
    {"StationaryLongWhileOn",
     [](TolvoConfig& c) {
         c.requireStationaryMouse = true;
         c.stationarySeconds = 3600.5;
     },
     stationaryMessage},
    {"StationaryAtBoundsWhileOn",
     [](TolvoConfig& c) {
         c.requireStationaryMouse = true;
         c.stationarySeconds = 0.1;
     },
     std::nullopt},
    {"DelayWinsOverStationary",
     [](TolvoConfig& c) {
         c.startDelaySeconds = -1.0;
         c.requireStationaryMouse = true;
         c.stationarySeconds = 0.0;
     },
     delayMessage},
};

INSTANTIATE_TEST_SUITE_P(Rules, TolvoConfigValidation, testing::ValuesIn(validationCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TolvoConfig, DefaultHoldsTheDocumentedValues) {
    const TolvoConfig& config = TolvoConfig::defaultConfig();
    EXPECT_EQ(config, TolvoConfig{});
    EXPECT_EQ(config.mouseButton, MouseButton::left);
    EXPECT_EQ(config.clickIntervalSeconds, 7.0);
    EXPECT_EQ(config.stopMode, StopMode::afterClicks);
    EXPECT_EQ(config.maxClicks, 100);
    EXPECT_EQ(config.startDelaySeconds, 0.0);
    EXPECT_FALSE(config.requireStationaryMouse);
    EXPECT_EQ(config.stationarySeconds, 1.0);
    EXPECT_FALSE(config.hotkey.has_value());
    EXPECT_FALSE(config.playClickSound);
    EXPECT_FALSE(config.minimizeToTray);
}

TEST(TolvoConfig, EveryFieldTakesPartInEquality) {
    const TolvoConfig base;
    TolvoConfig other = base;
    other.minimizeToTray = true;
    EXPECT_NE(base, other);
    other = base;
    other.maxClicks.reset();
    EXPECT_NE(base, other);
    other = base;
    other.hotkey = HotkeyCombo{0x40000, 100, "\u2303F8"};
    EXPECT_NE(base, other);
}

TEST(MouseButton, RawValuesAndNamesInMenuOrder) {
    const char* raws[] = {"left", "right", "middle"};
    const char* names[] = {"Left Click", "Right Click", "Middle Click"};
    for (std::size_t i = 0; i < allMouseButtons.size(); ++i) {
        EXPECT_EQ(rawValue(allMouseButtons[i]), raws[i]);
        EXPECT_EQ(displayName(allMouseButtons[i]), names[i]);
        EXPECT_EQ(mouseButtonFromRawValue(raws[i]), allMouseButtons[i]);
    }
    EXPECT_FALSE(mouseButtonFromRawValue("Left"));
    EXPECT_FALSE(mouseButtonFromRawValue(""));
}

TEST(StopMode, RawValues) {
    EXPECT_EQ(rawValue(StopMode::manual), "manual");
    EXPECT_EQ(rawValue(StopMode::afterClicks), "after_clicks");
    EXPECT_EQ(stopModeFromRawValue("after_clicks"), StopMode::afterClicks);
    EXPECT_EQ(stopModeFromRawValue("manual"), StopMode::manual);
    EXPECT_FALSE(stopModeFromRawValue("afterClicks"));
}

} // namespace
} // namespace tolvo
