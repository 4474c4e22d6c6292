#include "SampleConfigs.h"

#include "Models/HotkeyCombo.h"

namespace tolvo {

TolvoConfig everyFieldSetConfig() {
    TolvoConfig config;
    config.mouseButton = MouseButton::middle;
    config.clickIntervalSeconds = 0.25;
    config.stopMode = StopMode::manual;
    config.maxClicks.reset();
    config.startDelaySeconds = 2.5;
    config.requireStationaryMouse = true;
    config.stationarySeconds = 0.1;
    config.hotkey = HotkeyCombo{ModifierFlag::control | ModifierFlag::option, 8, "\u2303\u2325C"};
    config.playClickSound = true;
    config.minimizeToTray = true;
    return config;
}

} // namespace tolvo
