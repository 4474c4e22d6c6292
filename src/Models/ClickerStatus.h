#pragma once

#include <string_view>

namespace tolvo {

// Where a run is. `arming` and `paused` have texts and colours, but nothing enters them.
enum class ClickerStatus { idle, arming, delayed, running, paused, completed, error };

std::string_view rawValue(ClickerStatus status);
// "Ready", "Armed", "Delayed Start", "Running", "Paused", "Completed", "Error".
std::string_view headline(ClickerStatus status);
// The palette entry named for the status: "statusIdle", "statusArming", ...
std::string_view accentColorName(ClickerStatus status);

} // namespace tolvo
