#include "SettingsSamples.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace tolvo {

std::vector<SettingsSample> settingsSamples() {
    Data everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.push_back(static_cast<std::uint8_t>(byte));
    const std::string json = R"({"mouseButton":"left","display":"⌃⌥C"})";
    using namespace std::chrono;
    return {
        {"tolvo.config", Data(json.begin(), json.end())},
        {"data.everyByte", everyByte},
        {"data.empty", Data{}},
        {"text.json", json},
        {"text.lookingLikeOurForm", std::string("data:AAEC")},
        {"text.awkward",
         std::string("a=b; c,d \"q\" [s] #h\n\\n\t\r\xF0\x9F\x98\x80 \x01\xFF end")},
        {"text.empty", std::string()},
        {"int.max", std::numeric_limits<std::int64_t>::max()},
        {"int.min", std::numeric_limits<std::int64_t>::min()},
        {"int.beyondDouble", std::int64_t{9007199254740993}},
        {"int.zero", std::int64_t{0}},
        {"bool.true", true},
        {"bool.false", false},
        {"double.tenth", 0.1},
        {"double.negativeZero", -0.0},
        {"double.tiny", std::numeric_limits<double>::denorm_min()},
        {"double.huge", std::numeric_limits<double>::max()},
        {"double.infinity", -std::numeric_limits<double>::infinity()},
        {"double.nan", std::numeric_limits<double>::quiet_NaN()},
        {"double.whole", 7.0},
        {"date.nanoseconds",
         Date(duration_cast<system_clock::duration>(nanoseconds(1'766'102'400'123'456'789)))},
        {"date.beforeEpoch", Date(duration_cast<system_clock::duration>(seconds(-978307200)))},
        {"donation.firstLaunchAt", Date(seconds(1'700'000'000))},
        {"key with spaces/and slash", std::string("grouped")},
    };
}

bool sameStoredValue(const DefaultsValue& stored, const DefaultsValue& sample) {
    if (stored.index() != sample.index())
        return false;
    if (const auto* number = std::get_if<double>(&sample)) {
        const double other = std::get<double>(stored);
        if (std::isnan(*number))
            return std::isnan(other);
        return std::memcmp(number, &other, sizeof other) == 0;
    }
    return stored == sample;
}

} // namespace tolvo
