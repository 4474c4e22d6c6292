#pragma once

#include <chrono>

namespace tolvo {

// A point in wall-clock time, as the stored records and the published run state carry it.
using Date = std::chrono::system_clock::time_point;

// Seconds since 2001-01-01 00:00:00 UTC: the form dates take in stored and exported JSON.
double timeIntervalSinceReferenceDate(Date date);
Date dateWithTimeIntervalSinceReferenceDate(double seconds);

} // namespace tolvo
