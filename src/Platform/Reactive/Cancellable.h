#pragma once

#include <functional>

namespace tolvo {

// Owns one subscription: destroying it (or cancel()) ends the subscription. Movable, so it can
// be kept in a field or a list; an empty one owns nothing.
class [[nodiscard]] Cancellable {
public:
    Cancellable() = default;
    explicit Cancellable(std::function<void()> onCancel);
    Cancellable(Cancellable&& other) noexcept;
    Cancellable& operator=(Cancellable&& other) noexcept;
    Cancellable(const Cancellable&) = delete;
    Cancellable& operator=(const Cancellable&) = delete;
    ~Cancellable();

    void cancel();

private:
    std::function<void()> m_onCancel;
};

} // namespace tolvo
