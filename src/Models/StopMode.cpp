#include "Models/StopMode.h"

namespace tolvo {

std::string_view rawValue(StopMode mode) {
    switch (mode) {
    case StopMode::manual:
        return "manual";
    case StopMode::afterClicks:
        return "after_clicks";
    }
    return "manual";
}

std::optional<StopMode> stopModeFromRawValue(std::string_view raw) {
    for (const StopMode mode : {StopMode::manual, StopMode::afterClicks}) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

} // namespace tolvo
