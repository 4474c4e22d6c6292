#include "Models/TolvoJson.h"
#include "Platform/Foundation/Date.h"
#include "StoreHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace tolvo {
namespace {

using namespace std::chrono_literals;
using OrderedJson = nlohmann::ordered_json;

// 2001-01-01 00:00:00 UTC.
const Date referenceDate{978307200s};
// The clock's ends as the stored form holds them.
const Date latest = roundedToStoredPrecision(Date::max());
const Date earliest = roundedToStoredPrecision(Date::min());

struct SecondsCase {
    const char* name;
    double seconds;
    Date expected;
};

class DateFromSeconds : public testing::TestWithParam<SecondsCase> {};

TEST_P(DateFromSeconds, IsTheNearestDateTheClockHolds) {
    EXPECT_EQ(dateWithTimeIntervalSinceReferenceDate(GetParam().seconds), GetParam().expected);
}

// A double's step is about 2 microseconds out there.
TEST(DateFromSeconds, EndsAreNextToTheClocksAndReadBackAsThemselves) {
    EXPECT_LE(Date::max() - latest, 2us);
    EXPECT_LE(earliest - Date::min(), 2us);
    for (const Date end : {latest, earliest}) {
        EXPECT_EQ(dateWithTimeIntervalSinceReferenceDate(timeIntervalSinceReferenceDate(end)), end);
    }
}

constexpr double infinity = std::numeric_limits<double>::infinity();
// The clock's whole seconds run from -9223372036 to 9223372036 around the Unix epoch.
constexpr double lastWholeSecond = 9223372036.0 - 978307200.0;
constexpr double firstWholeSecond = -9223372036.0 - 978307200.0;

INSTANTIATE_TEST_SUITE_P(
    Numbers, DateFromSeconds,
    testing::Values(
        SecondsCase{"Zero", 0.0, referenceDate}, SecondsCase{"MinusZero", -0.0, referenceDate},
        SecondsCase{"OneAndAHalf", 1.5, referenceDate + 1500ms},
        SecondsCase{"MinusOneAndAHalf", -1.5, referenceDate - 1500ms},
        SecondsCase{"TinyFraction", 1e-300, referenceDate},
        SecondsCase{"BelowHalfANanosecond", 4e-10, referenceDate},
        SecondsCase{"AboveHalfANanosecond", 6e-10, referenceDate + 1ns},
        SecondsCase{"MinusAboveHalfANanosecond", -6e-10, referenceDate - 1ns},
        SecondsCase{"UnixEpoch", -978307200.0, Date{}}, SecondsCase{"Plus8Point3e9", 8.3e9, latest},
        SecondsCase{"Plus9Point3e9", 9.3e9, latest},
        SecondsCase{"Minus9Point3e9", -9.3e9, Date{-8'321'692'800s}},
        SecondsCase{"Minus1e12", -1e12, earliest}, SecondsCase{"Plus1e300", 1e300, latest},
        SecondsCase{"Minus1e300", -1e300, earliest}, SecondsCase{"PlusInfinity", infinity, latest},
        SecondsCase{"MinusInfinity", -infinity, earliest},
        SecondsCase{"NaN", std::nan(""), referenceDate},
        SecondsCase{"LastWholeSecond", lastWholeSecond, Date{9223372036s}},
        SecondsCase{"PastTheLastWholeSecond", lastWholeSecond + 0.9, latest},
        SecondsCase{"AfterTheLastWholeSecond", lastWholeSecond + 1.0, latest},
        SecondsCase{"FirstWholeSecond", firstWholeSecond, Date{-9223372036s}},
        SecondsCase{"BeforeTheFirstWholeSecond", firstWholeSecond - 0.9, earliest},
        SecondsCase{"AheadOfTheFirstWholeSecond", firstWholeSecond - 1.0, earliest}),
    [](const auto& row) { return std::string(row.param.name); });

class DateRoundTrip : public testing::TestWithParam<Date> {};

// The clock's ends included: nothing overflows on the way to seconds and back, and a date made
// as precise as the stored form comes back exactly.
TEST_P(DateRoundTrip, RoundedDateComesBackExactly) {
    const Date date = GetParam();
    ASSERT_TRUE(std::isfinite(timeIntervalSinceReferenceDate(date)));
    const Date rounded = roundedToStoredPrecision(date);
    EXPECT_LE(std::chrono::abs(rounded - date), 2us);
    EXPECT_EQ(dateWithTimeIntervalSinceReferenceDate(timeIntervalSinceReferenceDate(rounded)),
              rounded);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateRoundTrip,
                         testing::Values(Date::min(), Date::max(), Date{}, referenceDate,
                                         referenceDate + 1ns, referenceDate - 1ns,
                                         Date{1767225600s + 123456789ns},
                                         Date{1767225600s - 987654321ns}, Date::min() + 1s,
                                         Date::max() - 1s));

TEST(DateRoundTrip, ManyDatesAroundNow) {
    std::mt19937_64 random(3);
    const Date now = std::chrono::system_clock::now();
    for (int i = 0; i < 2000; ++i) {
        const auto offset = std::chrono::nanoseconds(static_cast<std::int64_t>(random() >> 4));
        for (const Date date : {now + offset, now - offset}) {
            const Date rounded = roundedToStoredPrecision(date);
            EXPECT_EQ(roundedToStoredPrecision(rounded), rounded);
        }
    }
}

Preset presetCreatedAt(double createdAt) {
    OrderedJson json = OrderedJson::parse(encodeJson(Preset{.name = "Mine", .config = {}}));
    json["createdAt"] = createdAt;
    return decodePreset(json.dump());
}

TEST(PresetDates, AnyNumberDecodesAndAnOddOneLeavesTheListWhole) {
    for (const double createdAt : {1e300, -1e300, 9.3e9, -9.3e9, 8.3e9, -1e12, 1e-300, -0.0}) {
        SCOPED_TRACE(createdAt);
        const Preset odd = presetCreatedAt(createdAt);
        EXPECT_EQ(odd.createdAt, dateWithTimeIntervalSinceReferenceDate(createdAt));
        // Written back, the clamped date reads as itself.
        EXPECT_EQ(decodePreset(encodeJson(odd)), odd);
        const std::vector<Preset> list{Preset{.name = "A", .config = {}}, odd};
        EXPECT_EQ(decodePresets(encodeJson(list)), list);
    }
}

TEST(PresetDates, PresetMadeNowReadsBackEqual) {
    for (int i = 0; i < 50; ++i) {
        const Preset preset{.name = "Now", .config = {}};
        EXPECT_EQ(decodePreset(encodeJson(preset)), preset);
    }
}

TEST(PresetDates, PresetTheStoreSavesReadsBackEqual) {
    StoreHarness harness;
    // A wall clock that is not on a whole second.
    harness.actor.shiftWallClock(123456789ns);
    harness.makeStore();
    for (int i = 0; i < 20; ++i) {
        harness.store->saveCurrentAsPreset("Mine");
        harness.actor.advance(std::chrono::nanoseconds(1'000'003 * (i + 1)));
    }
    EXPECT_EQ(harness.presetStore.loadPresets(), harness.store->presets().get());
}

} // namespace
} // namespace tolvo
