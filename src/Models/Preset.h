#pragma once

#include "Models/TolvoConfig.h"
#include "Platform/Foundation/Date.h"
#include "Platform/Foundation/Uuid.h"

#include <string>
#include <vector>

namespace tolvo {

// A named, saved click configuration.
struct Preset {
    Uuid id = Uuid::random();
    std::string name;
    TolvoConfig config;
    // Made as precise as the stored form, so a preset reads back equal to itself.
    Date createdAt = roundedToStoredPrecision(std::chrono::system_clock::now());

    // The three built-in presets, built once per process with new ids and the build moment.
    static const std::vector<Preset>& builtIns();

    friend bool operator==(const Preset&, const Preset&) = default;
};

} // namespace tolvo
