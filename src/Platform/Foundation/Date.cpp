#include "Platform/Foundation/Date.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tolvo {
namespace {

// 2001-01-01 00:00:00 UTC in seconds since the Unix epoch.
constexpr std::int64_t referenceDateSinceEpoch = 978307200;

using Ticks = Date::rep;
constexpr Ticks ticksPerSecond =
    std::chrono::duration_cast<Date::duration>(std::chrono::seconds(1)).count();

// The clock's range in whole seconds from the reference date, one past each end, so any whole
// count strictly inside converts to ticks with room for a fraction of a second.
constexpr double firstWholeSecondOutside = static_cast<double>(
    std::numeric_limits<Ticks>::max() / ticksPerSecond - referenceDateSinceEpoch + 1);
constexpr double lastWholeSecondOutside = static_cast<double>(
    std::numeric_limits<Ticks>::min() / ticksPerSecond - referenceDateSinceEpoch - 1);

// The date `seconds` after the reference date, when the clock holds it.
std::optional<Date> dateWithinTheClock(double seconds) {
    const double whole = std::trunc(seconds);
    if (!(whole < firstWholeSecondOutside && whole > lastWholeSecondOutside))
        return std::nullopt;
    // Rounded, not truncated, so that a date read back from its seconds writes the same seconds
    // again.
    const Ticks fraction = std::llround((seconds - whole) * static_cast<double>(ticksPerSecond));
    const Ticks wholeSinceEpoch = static_cast<Ticks>(whole) + referenceDateSinceEpoch;
    Ticks ticks = 0;
    if (__builtin_mul_overflow(wholeSinceEpoch, ticksPerSecond, &ticks) ||
        __builtin_add_overflow(ticks, fraction, &ticks))
        return std::nullopt;
    return Date(Date::duration(ticks));
}

// The date nearest to the clock's `end` whose seconds read back as that same date.
Date storableEnd(Date end) {
    double seconds = timeIntervalSinceReferenceDate(end);
    while (true) {
        if (const auto date = dateWithinTheClock(seconds))
            return *date;
        seconds = std::nextafter(seconds, 0.0);
    }
}

} // namespace

double timeIntervalSinceReferenceDate(Date date) {
    // Whole seconds and the rest apart: the ticks since the reference date do not fit the
    // clock's own type for dates near its earliest.
    const Ticks ticks = date.time_since_epoch().count();
    const Ticks wholeSeconds = ticks / ticksPerSecond - referenceDateSinceEpoch;
    const Ticks rest = ticks % ticksPerSecond;
    return static_cast<double>(wholeSeconds) +
           static_cast<double>(rest) / static_cast<double>(ticksPerSecond);
}

Date dateWithTimeIntervalSinceReferenceDate(double seconds) {
    if (std::isnan(seconds))
        return Date(std::chrono::seconds(referenceDateSinceEpoch));
    if (const auto date = dateWithinTheClock(seconds))
        return *date;
    // The ends themselves are not used: their seconds would read back as another date.
    static const Date latest = storableEnd(Date::max());
    static const Date earliest = storableEnd(Date::min());
    return seconds > 0 ? latest : earliest;
}

Date roundedToStoredPrecision(Date date) {
    return dateWithTimeIntervalSinceReferenceDate(timeIntervalSinceReferenceDate(date));
}

} // namespace tolvo
