#include "Models/Preset.h"
#include "Platform/Foundation/Uuid.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace tolvo {
namespace {

TEST(Uuid, RandomIsVersionFourInUpperCaseGroups) {
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Uuid::random().toString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200U);
}

TEST(Uuid, ParsesEitherCaseAndPrintsUpperCase) {
    const auto lower = Uuid::fromString("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->toString(), "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    EXPECT_EQ(lower->bytes()[0], 0x0F);
    EXPECT_EQ(lower->bytes()[15], 0xF0);
    EXPECT_EQ(Uuid::fromString("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"), lower);
    const Uuid random = Uuid::random();
    EXPECT_EQ(Uuid::fromString(random.toString()), random);
}

TEST(Uuid, RefusesOtherForms) {
    for (const char* text :
         {"", "0F1E2D3C4B5A69788796A5B4C3D2E1F0", "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}",
          "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F", "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F00",
          "0F1E2D3C-4B5A-6978-8796_A5B4C3D2E1F0", "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1FG",
          "0F1E2D3-C4B5A-6978-8796-A5B4C3D2E1F0", " F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"}) {
        EXPECT_FALSE(Uuid::fromString(text)) << text;
    }
}

struct BuiltInRow {
    const char* name;
    double interval;
    StopMode stopMode;
    std::optional<std::int64_t> maxClicks;
    double delay;
    bool stationary;
    double stationarySeconds;
};

TEST(Preset, BuiltInsAsListed) {
    const BuiltInRow rows[] = {
        {"Steady \u2014 1 click/sec, 100 clicks", 1.0, StopMode::afterClicks, 100, 0.0, false, 1.0},
        {"Rapid \u2014 0.10s, 500 clicks", 0.1, StopMode::afterClicks, 500, 1.0, false, 1.0},
        {"AFK \u2014 every 30s, manual stop", 30.0, StopMode::manual, std::nullopt, 3.0, true, 5.0},
    };
    const auto& builtIns = Preset::builtIns();
    ASSERT_EQ(builtIns.size(), std::size(rows));
    for (std::size_t i = 0; i < builtIns.size(); ++i) {
        const BuiltInRow& row = rows[i];
        SCOPED_TRACE(row.name);
        TolvoConfig expected;
        expected.clickIntervalSeconds = row.interval;
        expected.stopMode = row.stopMode;
        expected.maxClicks = row.maxClicks;
        expected.startDelaySeconds = row.delay;
        expected.requireStationaryMouse = row.stationary;
        expected.stationarySeconds = row.stationarySeconds;
        EXPECT_EQ(builtIns[i].name, row.name);
        EXPECT_EQ(builtIns[i].config, expected);
        EXPECT_TRUE(builtIns[i].config.isValid());
        EXPECT_EQ(builtIns[i].createdAt, builtIns[0].createdAt);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(builtIns[i].id, builtIns[j].id);
    }
}

TEST(Preset, SameNameAndConfigAtAnotherMomentDiffers) {
    const Preset first{Uuid::random(), "Mine", TolvoConfig{}, Date{std::chrono::seconds{1}}};
    Preset second{Uuid::random(), "Mine", TolvoConfig{}, Date{std::chrono::seconds{2}}};
    EXPECT_NE(first, second);
    second.id = first.id;
    EXPECT_NE(first, second);
    second.createdAt = first.createdAt;
    EXPECT_EQ(first, second);
}

TEST(Preset, DefaultsToANewIdAndNow) {
    const Date before = std::chrono::system_clock::now();
    const Preset a{.name = "A", .config = {}};
    const Preset b{.name = "A", .config = {}};
    EXPECT_NE(a.id, b.id);
    EXPECT_GE(a.createdAt, before);
    EXPECT_LE(a.createdAt, std::chrono::system_clock::now());
}

} // namespace
} // namespace tolvo
