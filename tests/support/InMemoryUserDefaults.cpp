#include "InMemoryUserDefaults.h"

#include <utility>

namespace tolvo {

std::optional<DefaultsValue> InMemoryUserDefaults::value(std::string_view key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

void InMemoryUserDefaults::set(std::string_view key, DefaultsValue value) {
    ++m_writes;
    m_saves.push_back({std::string(key)});
    ++m_setCounts[std::string(key)];
    m_values.insert_or_assign(std::string(key), std::move(value));
}

void InMemoryUserDefaults::setTogether(DefaultsEntries entries) {
    ++m_writes;
    std::vector<std::string> keys;
    for (auto& [key, value] : entries) {
        keys.emplace_back(key);
        ++m_setCounts[std::string(key)];
        m_values.insert_or_assign(std::string(key), std::move(value));
    }
    m_saves.push_back(std::move(keys));
}

void InMemoryUserDefaults::remove(std::string_view key) {
    ++m_writes;
    m_saves.push_back({std::string(key)});
    const auto found = m_values.find(key);
    if (found != m_values.end())
        m_values.erase(found);
}

int InMemoryUserDefaults::setCount(std::string_view key) const {
    const auto found = m_setCounts.find(key);
    return found == m_setCounts.end() ? 0 : found->second;
}

bool InMemoryUserDefaults::contains(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

} // namespace tolvo
