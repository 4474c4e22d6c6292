#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tolvo {

// The text rules of the numeric field: what is trimmed, what parses, and a value's plain form.

// Removes spaces (every Unicode space separator) and horizontal tabs from both ends; line
// breaks stay, so a number with a line break around it does not parse.
QString trimSpacesAndTabs(const QString& text);

// The whole text must be a number in the C locale. A decimal follows strtod (sign, point,
// exponent, hexadecimal form, inf, infinity, nan in any case); a magnitude beyond the double
// range reads as the matching infinity. Not-a-number parses: the field itself refuses it. An
// integer is an optional sign and decimal digits that fit 64 bits.
template <typename T>
std::optional<T> parseNumber(const QString& text);
template <>
std::optional<double> parseNumber<double>(const QString& text);
template <>
std::optional<std::int64_t> parseNumber<std::int64_t>(const QString& text);

// The value's own text when no formatter is given: 7.0 for a double, 100 for an integer.
QString plainNumberText(double value);
QString plainNumberText(std::int64_t value);

} // namespace tolvo
