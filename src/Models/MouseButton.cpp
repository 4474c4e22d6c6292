#include "Models/MouseButton.h"

namespace tolvo {

std::string_view rawValue(MouseButton button) {
    switch (button) {
    case MouseButton::left:
        return "left";
    case MouseButton::right:
        return "right";
    case MouseButton::middle:
        return "middle";
    }
    return "left";
}

std::optional<MouseButton> mouseButtonFromRawValue(std::string_view raw) {
    for (const MouseButton button : allMouseButtons) {
        if (rawValue(button) == raw)
            return button;
    }
    return std::nullopt;
}

std::string_view displayName(MouseButton button) {
    switch (button) {
    case MouseButton::left:
        return "Left Click";
    case MouseButton::right:
        return "Right Click";
    case MouseButton::middle:
        return "Middle Click";
    }
    return "Left Click";
}

} // namespace tolvo
