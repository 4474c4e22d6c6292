#pragma once

#include "Models/HotkeyCombo.h"
#include "Platform/Foundation/Uuid.h"

#include <string>
#include <vector>

namespace tolvo {

// A ready-made shortcut choice of the start-options menu.
struct HotkeyPreset {
    Uuid id;
    std::string label;
    HotkeyCombo combo;

    // The eight choices, built once per process (so their ids are new at every launch).
    static const std::vector<HotkeyPreset>& all();
};

} // namespace tolvo
