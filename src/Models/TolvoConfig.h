#pragma once

#include "Models/HotkeyCombo.h"
#include "Models/MouseButton.h"
#include "Models/StopMode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tolvo {

// How the program clicks. Fields in their stored order.
struct TolvoConfig {
    MouseButton mouseButton = MouseButton::left;
    double clickIntervalSeconds = 7.0;
    StopMode stopMode = StopMode::afterClicks;
    std::optional<std::int64_t> maxClicks = 100;
    double startDelaySeconds = 0.0;
    bool requireStationaryMouse = false;
    double stationarySeconds = 1.0;
    std::optional<HotkeyCombo> hotkey;
    bool playClickSound = false;
    bool minimizeToTray = false;

    static constexpr double intervalMin = 0.01;
    static constexpr double intervalMax = 3600.0;
    static constexpr std::int64_t clicksMin = 1;
    static constexpr std::int64_t clicksMax = 10'000'000;
    static constexpr double delayMin = 0.0;
    static constexpr double delayMax = 3600.0;
    static constexpr double stationaryMin = 0.1;
    static constexpr double stationaryMax = 3600.0;

    // Every field at its default.
    static const TolvoConfig& defaultConfig();

    // The message of the first rule that fails, or none.
    std::optional<std::string> validationError() const;
    bool isValid() const { return !validationError().has_value(); }

    friend bool operator==(const TolvoConfig&, const TolvoConfig&) = default;
};

} // namespace tolvo
