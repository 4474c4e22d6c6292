#pragma once

#include "Platform/Foundation/UserDefaults.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvo {

// The user's defaults held in memory, kind and all, for one test.
class InMemoryUserDefaults final : public UserDefaults {
public:
    std::optional<DefaultsValue> value(std::string_view key) const override;
    void set(std::string_view key, DefaultsValue value) override;
    void setTogether(DefaultsEntries entries) override;
    void remove(std::string_view key) override;

    bool contains(std::string_view key) const;
    // How many saves (set, setTogether or remove) have been made, to tell "stored nothing" from
    // "stored the same again".
    std::size_t writeCount() const { return m_writes; }
    // The keys of every save, in order: one key for set and remove, all of them for setTogether.
    const std::vector<std::vector<std::string>>& saves() const { return m_saves; }
    // How many times `key` has been set since the start or the last clearSetCounts().
    int setCount(std::string_view key) const;
    void clearSetCounts() { m_setCounts.clear(); }

private:
    std::map<std::string, DefaultsValue, std::less<>> m_values;
    std::size_t m_writes = 0;
    std::vector<std::vector<std::string>> m_saves;
    std::map<std::string, int, std::less<>> m_setCounts;
};

} // namespace tolvo
