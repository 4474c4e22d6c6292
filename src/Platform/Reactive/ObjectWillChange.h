#pragma once

#include "Platform/Reactive/Cancellable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace tolvo {

// An observable object's change notification: sent once before each change of one of its
// published values, so observers know to read the object again (views redraw on a later turn).
class ObjectWillChange {
public:
    using Observer = std::function<void()>;

    ObjectWillChange();
    ObjectWillChange(const ObjectWillChange&) = delete;
    ObjectWillChange& operator=(const ObjectWillChange&) = delete;

    // The token may outlive the object; it then has nothing left to end.
    Cancellable subscribe(Observer observer);
    void send();

private:
    struct Observers {
        std::map<std::uint64_t, Observer> byId;
        std::uint64_t nextId = 1;
    };

    std::shared_ptr<Observers> m_observers;
};

} // namespace tolvo
