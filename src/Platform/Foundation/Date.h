#pragma once

#include <chrono>

namespace tolvo {

// A point in wall-clock time, as the stored records and the published run state carry it.
using Date = std::chrono::system_clock::time_point;

// Seconds since 2001-01-01 00:00:00 UTC: the form dates take in stored and exported JSON.
double timeIntervalSinceReferenceDate(Date date);
// Any number of seconds gives a date: one beyond what the clock holds gives the earliest or
// latest date that both the clock and the stored form hold (a double's step, about two
// microseconds, inside the clock's ends), a NaN the reference date itself.
Date dateWithTimeIntervalSinceReferenceDate(double seconds);
// The date as its stored form reads back, so a record made with it is equal to itself after
// being written and read again.
Date roundedToStoredPrecision(Date date);

} // namespace tolvo
