#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tolvo {

// The button each click presses.
enum class MouseButton { left, right, middle };

inline constexpr std::array<MouseButton, 3> allMouseButtons{MouseButton::left, MouseButton::right,
                                                            MouseButton::middle};

// "left", "right", "middle": the stored form, also the identity.
std::string_view rawValue(MouseButton button);
std::optional<MouseButton> mouseButtonFromRawValue(std::string_view raw);
// "Left Click", "Right Click", "Middle Click".
std::string_view displayName(MouseButton button);

} // namespace tolvo
