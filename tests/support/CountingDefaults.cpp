#include "CountingDefaults.h"

#include <utility>

namespace tolvo {

std::optional<DefaultsValue> CountingDefaults::value(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

void CountingDefaults::set(std::string_view key, DefaultsValue value) {
    values.insert_or_assign(std::string(key), std::move(value));
    ++writes[std::string(key)];
}

void CountingDefaults::remove(std::string_view key) {
    const auto found = values.find(key);
    if (found != values.end())
        values.erase(found);
}

} // namespace tolvo
