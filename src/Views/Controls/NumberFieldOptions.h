#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tolvo {

// The optional parameters of a numeric field, with their defaults.
template <typename T>
struct NumberFieldOptions {
    // Unit text right of the text field.
    std::optional<QString> suffix;
    QString placeholder;
    // Amount of one chevron click; no chevrons without it.
    std::optional<T> step;
    // Display text of a value; the value's plain form without it.
    std::function<QString(T)> formatter;
    bool disabled = false;
};

} // namespace tolvo
