#pragma once

#include "Models/Preset.h"
#include "Models/TolvoConfig.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Foundation/UserDefaults.h"

#include <vector>

namespace tolvo {

// Keeps the click configuration and the user's presets between launches, as JSON data in the
// user's defaults, and turns a configuration into an exported file and back. Loads never fail:
// anything unreadable gives the default configuration or an empty list.
class PresetStore {
public:
    explicit PresetStore(UserDefaults& defaults);

    TolvoConfig loadConfig() const;
    // A configuration that cannot be encoded is not stored; the earlier value stays.
    void saveConfig(const TolvoConfig& config);
    std::vector<Preset> loadPresets() const;
    void savePresets(const std::vector<Preset>& presets);

    // The exported file's bytes. Throws EncodingError.
    Data exportConfig(const TolvoConfig& config) const;
    // The configuration in a file's bytes, neither clamped nor validated. Throws DecodingError.
    TolvoConfig importConfig(const Data& data) const;

private:
    UserDefaults& m_defaults;
};

} // namespace tolvo
