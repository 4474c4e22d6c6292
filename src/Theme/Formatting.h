#pragma once

#include <QString>

namespace tolvo {

// Whole numbers without decimals ("2", "-2"), everything else with two ("1.50", "4.00" for
// 3.999, "nan"); full stop as decimal separator whatever the process locale; no unit.
QString formatSeconds(double seconds);

// printf's "%.<decimals>f" without the process locale: a full stop as decimal separator, no
// grouping, the nearest value with that many decimals (a tie going to the even one).
QString formatFixed(double value, int decimals);

// "1 click every 2.00 seconds"; singular "second" within 0.005 of 1.
QString formatInterval(double seconds);

} // namespace tolvo
