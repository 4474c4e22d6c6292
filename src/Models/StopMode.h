#pragma once

#include <optional>
#include <string_view>

namespace tolvo {

// How a run ends: when stopped, or with the status completed after `maxClicks` clicks.
enum class StopMode { manual, afterClicks };

// "manual", "after_clicks".
std::string_view rawValue(StopMode mode);
std::optional<StopMode> stopModeFromRawValue(std::string_view raw);

} // namespace tolvo
