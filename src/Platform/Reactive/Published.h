#pragma once

#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/CurrentValueSubject.h"
#include "Platform/Reactive/ObjectWillChange.h"
#include "Platform/Reactive/Publisher.h"

#include <concepts>
#include <memory>
#include <utility>

namespace tolvo {

// A published property of an observable object. Every assignment, of the whole value or of one
// field, is one change: it first sends the owner's change notification, then hands the new
// value to the property's subscribers. The owner must outlive the property.
template <typename T>
class Published {
public:
    Published(ObjectWillChange& owner, T initial)
        : m_owner(owner)
        , m_subject(std::make_shared<CurrentValueSubject<T>>(std::move(initial))) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    const T& get() const { return m_subject->value(); }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }

    void set(T value) {
        mutate([&value](T& current) { current = std::move(value); });
    }
    // One field alone, as `runtime.set(&TolvoRuntime::status, ClickerStatus::idle)`.
    template <typename Record, typename Field, typename Value>
    requires std::same_as<Record, T>
    void set(Field Record::*field, Value&& value) {
        mutate([&](T& current) { current.*field = std::forward<Value>(value); });
    }
    // Any change made in `change` counts as one assignment.
    template <typename Change>
    void mutate(Change&& change) {
        m_owner.send();
        change(m_subject->mutableValue());
        m_subject->deliver();
    }

    // Hands the current value at once, then every value assigned. A subscription that outlives
    // the property simply receives nothing more.
    Publisher<T> publisher() const {
        return Publisher<T>([weak = std::weak_ptr(m_subject)](typename Publisher<T>::Receiver r) {
            const auto subject = weak.lock();
            return subject ? subject->subscribe(std::move(r)) : Cancellable();
        });
    }
    Cancellable sink(typename Publisher<T>::Receiver receiver) const {
        return publisher().sink(std::move(receiver));
    }

private:
    ObjectWillChange& m_owner;
    std::shared_ptr<CurrentValueSubject<T>> m_subject;
};

} // namespace tolvo
