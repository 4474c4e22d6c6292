#pragma once

#include "Platform/Reactive/Cancellable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tolvo {

// A value and the receivers of its changes; a new receiver gets the current value at once.
// Held by shared pointer so that tokens and publishers can outlive it safely.
template <typename T>
class CurrentValueSubject : public std::enable_shared_from_this<CurrentValueSubject<T>> {
public:
    using Receiver = std::function<void(const T&)>;

    explicit CurrentValueSubject(T initial)
        : m_value(std::move(initial)) {}

    const T& value() const { return m_value; }
    T& mutableValue() { return m_value; }

    Cancellable subscribe(Receiver receiver);
    // Hands the current value to every receiver, in the order they subscribed.
    void deliver();

private:
    T m_value;
    std::map<std::uint64_t, Receiver> m_receivers;
    std::uint64_t m_nextId = 1;
};

template <typename T>
Cancellable CurrentValueSubject<T>::subscribe(Receiver receiver) {
    const auto id = m_nextId++;
    m_receivers.emplace(id, receiver);
    Cancellable token([weak = this->weak_from_this(), id] {
        if (const auto subject = weak.lock())
            subject->m_receivers.erase(id);
    });
    const T current = m_value;
    receiver(current);
    return token;
}

template <typename T>
void CurrentValueSubject<T>::deliver() {
    // A copy, so a receiver that assigns again does not change what the others are handed;
    // receivers may subscribe or cancel meanwhile, so each is looked up again first.
    const T value = m_value;
    std::vector<std::uint64_t> ids;
    ids.reserve(m_receivers.size());
    for (const auto& entry : m_receivers)
        ids.push_back(entry.first);
    for (const auto id : ids) {
        const auto found = m_receivers.find(id);
        if (found == m_receivers.end())
            continue;
        const auto receiver = found->second;
        receiver(value);
    }
}

} // namespace tolvo
