#include "Platform/Foundation/Date.h"

namespace tolvo {
namespace {

// 2001-01-01 00:00:00 UTC in seconds since the Unix epoch.
constexpr std::chrono::seconds referenceDateSinceEpoch{978307200};

} // namespace

double timeIntervalSinceReferenceDate(Date date) {
    const auto sinceReference = date.time_since_epoch() - referenceDateSinceEpoch;
    return std::chrono::duration<double>(sinceReference).count();
}

Date dateWithTimeIntervalSinceReferenceDate(double seconds) {
    // Rounded, not truncated, so that a date read back from its seconds writes the same seconds
    // again.
    const auto sinceReference =
        std::chrono::round<Date::duration>(std::chrono::duration<double>(seconds));
    return Date(referenceDateSinceEpoch + sinceReference);
}

} // namespace tolvo
