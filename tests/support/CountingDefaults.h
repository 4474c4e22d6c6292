#pragma once

#include "Platform/Foundation/UserDefaults.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tolvo {

// Stored settings in memory, counting the writes to each key.
class CountingDefaults final : public UserDefaults {
public:
    std::optional<DefaultsValue> value(std::string_view key) const override;
    void set(std::string_view key, DefaultsValue value) override;
    void remove(std::string_view key) override;

    std::map<std::string, DefaultsValue, std::less<>> values;
    std::map<std::string, int, std::less<>> writes;
};

} // namespace tolvo
