#include "Theme/Formatting.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tolvo {

// Qt sets the C library's locale from the environment, so snprintf could write a decimal comma.
QString formatFixed(double value, int decimals) {
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) {
        return {};
    }
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QString formatSeconds(double seconds) {
    // fmod truncates towards zero, so the remainder keeps the sign of the value; NaN and the
    // infinities leave NaN, which is not 0.
    const double remainder = std::fmod(seconds, 1.0);
    return formatFixed(seconds, remainder == 0.0 ? 0 : 2);
}

QString formatInterval(double seconds) {
    QString text =
        QStringLiteral("1 click every ") + formatFixed(seconds, 2) + QStringLiteral(" second");
    if (!(std::abs(seconds - 1.0) < 0.005)) {
        text += QLatin1Char('s');
    }
    return text;
}

} // namespace tolvo
