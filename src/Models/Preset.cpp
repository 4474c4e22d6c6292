#include "Models/Preset.h"

namespace tolvo {
namespace {

TolvoConfig builtInConfig(double interval, StopMode stopMode, std::optional<std::int64_t> maxClicks,
                          double startDelay, bool requireStationary, double stationary) {
    TolvoConfig config;
    config.mouseButton = MouseButton::left;
    config.clickIntervalSeconds = interval;
    config.stopMode = stopMode;
    config.maxClicks = maxClicks;
    config.startDelaySeconds = startDelay;
    config.requireStationaryMouse = requireStationary;
    config.stationarySeconds = stationary;
    return config;
}

} // namespace

const std::vector<Preset>& Preset::builtIns() {
    static const std::vector<Preset> presets = [] {
        const Date builtAt = std::chrono::system_clock::now();
        return std::vector<Preset>{
            Preset{Uuid::random(), "Steady \u2014 1 click/sec, 100 clicks",
                   builtInConfig(1.0, StopMode::afterClicks, 100, 0.0, false, 1.0), builtAt},
            // The one-second start delay is not in the name, and is meant to be there.
            Preset{Uuid::random(), "Rapid \u2014 0.10s, 500 clicks",
                   builtInConfig(0.1, StopMode::afterClicks, 500, 1.0, false, 1.0), builtAt},
            Preset{Uuid::random(), "AFK \u2014 every 30s, manual stop",
                   builtInConfig(30.0, StopMode::manual, std::nullopt, 3.0, true, 5.0), builtAt},
        };
    }();
    return presets;
}

} // namespace tolvo
