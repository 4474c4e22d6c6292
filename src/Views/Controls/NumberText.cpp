#include "Views/Controls/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace tolvo {

namespace {

bool isTrimmed(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// strtod follows the process locale; the field always reads a full stop as the point.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

QString trimSpacesAndTabs(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

template <>
std::optional<double> parseNumber<double>(const QString& text) {
    const std::string bytes = text.toStdString();
    // strtod skips leading white space and stops at a NUL; neither may pass for a number here.
    if (bytes.empty() || bytes.find('\0') != std::string::npos)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes.front());
    if (first == ' ' || (first >= '\t' && first <= '\r'))
        return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(bytes.c_str(), &end, cLocale());
    if (end != bytes.c_str() + bytes.size())
        return std::nullopt;
    return value;
}

template <>
std::optional<std::int64_t> parseNumber<std::int64_t>(const QString& text) {
    const std::string bytes = text.toStdString();
    std::size_t digitsAt = 0;
    if (!bytes.empty() && (bytes.front() == '+' || bytes.front() == '-'))
        digitsAt = 1;
    if (digitsAt == bytes.size())
        return std::nullopt;
    for (std::size_t i = digitsAt; i < bytes.size(); ++i) {
        if (!isAsciiDigit(bytes[i]))
            return std::nullopt;
    }
    // from_chars takes a minus but no plus; the sign is checked above either way.
    const char* begin = bytes.data() + (bytes.front() == '+' ? 1 : 0);
    const char* end = bytes.data() + bytes.size();
    std::int64_t value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

QString plainNumberText(double value) {
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // A whole number still shows that it is a decimal, as in 7.0.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return QString::fromStdString(text);
}

QString plainNumberText(std::int64_t value) {
    return QString::number(value);
}

} // namespace tolvo
