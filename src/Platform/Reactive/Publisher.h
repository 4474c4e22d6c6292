#pragma once

#include "Platform/Reactive/Cancellable.h"
#include "Platform/Tasks/MainActor.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tolvo {

// A source of values that a receiver subscribes to with sink(). Each subscription runs the
// operator chain afresh, with state of its own; the token ends it, pending debounce included.
template <typename T>
class Publisher {
public:
    using Receiver = std::function<void(const T&)>;
    using Subscribe = std::function<Cancellable(Receiver)>;

    explicit Publisher(Subscribe subscribe)
        : m_subscribe(std::move(subscribe)) {}

    Cancellable sink(Receiver receiver) const { return m_subscribe(std::move(receiver)); }

    template <typename Transform>
    auto map(Transform transform) const;
    // Drops a value equal to the one passed on just before it.
    Publisher removeDuplicates() const;
    // Passes a value on, on the main actor, once `delay` has gone by without a newer one.
    // The actor must outlive the subscription.
    Publisher debounce(std::chrono::nanoseconds delay, MainActor& actor) const;

private:
    Subscribe m_subscribe;
};

template <typename T>
template <typename Transform>
auto Publisher<T>::map(Transform transform) const {
    using U = std::decay_t<std::invoke_result_t<Transform&, const T&>>;
    return Publisher<U>([upstream = *this, transform](typename Publisher<U>::Receiver receiver) {
        return upstream.sink([transform, receiver](const T& value) { receiver(transform(value)); });
    });
}

template <typename T>
Publisher<T> Publisher<T>::removeDuplicates() const {
    return Publisher([upstream = *this](Receiver receiver) {
        auto last = std::make_shared<std::optional<T>>();
        return upstream.sink([last, receiver](const T& value) {
            if (*last && **last == value)
                return;
            *last = value;
            receiver(value);
        });
    });
}

template <typename T>
Publisher<T> Publisher<T>::debounce(std::chrono::nanoseconds delay, MainActor& actor) const {
    struct Pending {
        MainActor& actor;
        Receiver receiver;
        std::optional<MainActor::TimerId> timer;

        void restart(std::chrono::nanoseconds wait, const std::shared_ptr<Pending>& self,
                     const T& value) {
            if (timer)
                actor.cancel(*timer);
            timer = actor.runAfter(wait, [weak = std::weak_ptr(self), value] {
                const auto pending = weak.lock();
                if (!pending)
                    return;
                pending->timer.reset();
                const auto deliver = pending->receiver;
                deliver(value);
            });
        }
        void stop() {
            if (timer)
                actor.cancel(*timer);
            timer.reset();
        }
    };
    return Publisher([upstream = *this, delay, &actor](Receiver receiver) {
        auto pending = std::make_shared<Pending>(Pending{actor, std::move(receiver), {}});
        auto source = std::make_shared<Cancellable>(
            upstream.sink([weak = std::weak_ptr(pending), delay](const T& value) {
                if (const auto self = weak.lock())
                    self->restart(delay, self, value);
            }));
        return Cancellable([pending, source] {
            source->cancel();
            pending->stop();
        });
    });
}

} // namespace tolvo
