#pragma once

#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tolvo {

// One stored value. The kind is kept: a text is never read back as data, nor an integer as a
// double.
using DefaultsValue = std::variant<Data, std::string, std::int64_t, bool, double, Date>;

// Values to store together, in this order.
using DefaultsEntries = std::vector<std::pair<std::string_view, DefaultsValue>>;

// The per-user persistent key-value store. Reads answer none for a missing key and for a value
// of another kind than asked for.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual std::optional<DefaultsValue> value(std::string_view key) const = 0;
    virtual void set(std::string_view key, DefaultsValue value) = 0;
    // Stores every entry in one save: the program dying at any moment leaves all of them stored
    // or none, never a part.
    virtual void setTogether(DefaultsEntries entries) = 0;
    virtual void remove(std::string_view key) = 0;

    std::optional<Data> data(std::string_view key) const { return typed<Data>(key); }
    std::optional<std::string> string(std::string_view key) const {
        return typed<std::string>(key);
    }
    std::optional<std::int64_t> integer(std::string_view key) const {
        return typed<std::int64_t>(key);
    }
    std::optional<bool> boolean(std::string_view key) const { return typed<bool>(key); }
    std::optional<double> doubleValue(std::string_view key) const { return typed<double>(key); }
    std::optional<Date> date(std::string_view key) const { return typed<Date>(key); }

private:
    template <typename T>
    std::optional<T> typed(std::string_view key) const {
        auto stored = value(key);
        if (!stored || !std::holds_alternative<T>(*stored))
            return std::nullopt;
        return std::get<T>(std::move(*stored));
    }
};

} // namespace tolvo
