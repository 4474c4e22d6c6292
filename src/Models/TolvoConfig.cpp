#include "Models/TolvoConfig.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace tolvo {
namespace {

// The shortest text that reads back as the same double, with at least one digit after the
// point, so a bound reads "3600.0" rather than "3600".
std::string decimalText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".en") == std::string::npos)
        text += ".0";
    return text;
}

std::string integerText(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Written as "outside [low, high]" negated so that a NaN, which compares false with everything,
// fails the rule instead of slipping through it.
bool outside(double value, double low, double high) {
    return !(value >= low && value <= high);
}

std::string secondsRangeMessage(std::string_view what, double low, double high) {
    std::string message(what);
    message += " must be between ";
    message += decimalText(low);
    message += " and ";
    message += decimalText(high);
    message += " seconds.";
    return message;
}

} // namespace

const TolvoConfig& TolvoConfig::defaultConfig() {
    static const TolvoConfig config{};
    return config;
}

std::optional<std::string> TolvoConfig::validationError() const {
    // The bounds are the rules' own numbers, deliberately not the limit constants: the messages
    // must stay as they are even if a field's input range changes.
    if (outside(clickIntervalSeconds, 0.01, 3600.0))
        return secondsRangeMessage("Click interval", 0.01, 3600.0);
    if (stopMode == StopMode::afterClicks) {
        if (!maxClicks)
            return std::string("Enter the number of clicks before stopping.");
        if (*maxClicks < 1 || *maxClicks > 10'000'000) {
            return "Total clicks must be between " + integerText(1) + " and " +
                   integerText(10'000'000) + ".";
        }
    }
    if (outside(startDelaySeconds, 0.0, 3600.0))
        return secondsRangeMessage("Start delay", 0.0, 3600.0);
    if (requireStationaryMouse && outside(stationarySeconds, 0.1, 3600.0))
        return secondsRangeMessage("Stationary duration", 0.1, 3600.0);
    return std::nullopt;
}

} // namespace tolvo
