#include "Platform/Reactive/ObjectWillChange.h"

#include <vector>

namespace tolvo {

ObjectWillChange::ObjectWillChange()
    : m_observers(std::make_shared<Observers>()) {}

Cancellable ObjectWillChange::subscribe(Observer observer) {
    const auto id = m_observers->nextId++;
    m_observers->byId.emplace(id, std::move(observer));
    return Cancellable([weak = std::weak_ptr(m_observers), id] {
        if (const auto observers = weak.lock())
            observers->byId.erase(id);
    });
}

void ObjectWillChange::send() {
    // Observers may subscribe or cancel while being told; each is looked up again first.
    std::vector<std::uint64_t> ids;
    ids.reserve(m_observers->byId.size());
    for (const auto& entry : m_observers->byId)
        ids.push_back(entry.first);
    for (const auto id : ids) {
        const auto found = m_observers->byId.find(id);
        if (found == m_observers->byId.end())
            continue;
        const auto observer = found->second;
        observer();
    }
}

} // namespace tolvo
