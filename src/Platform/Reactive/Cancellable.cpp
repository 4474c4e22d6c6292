#include "Platform/Reactive/Cancellable.h"

#include <utility>

namespace tolvo {

Cancellable::Cancellable(std::function<void()> onCancel)
    : m_onCancel(std::move(onCancel)) {}

Cancellable::Cancellable(Cancellable&& other) noexcept
    : m_onCancel(std::exchange(other.m_onCancel, nullptr)) {}

Cancellable& Cancellable::operator=(Cancellable&& other) noexcept {
    if (this != &other) {
        cancel();
        m_onCancel = std::exchange(other.m_onCancel, nullptr);
    }
    return *this;
}

Cancellable::~Cancellable() {
    cancel();
}

void Cancellable::cancel() {
    // Taken out first, so a cancellation that reaches this token again finds it empty.
    if (auto onCancel = std::exchange(m_onCancel, nullptr))
        onCancel();
}

} // namespace tolvo
