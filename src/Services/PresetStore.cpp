#include "Services/PresetStore.h"

#include "Models/TolvoJson.h"

#include <string_view>

namespace tolvo {
namespace {

constexpr std::string_view configKey = "tolvo.config";
constexpr std::string_view presetsKey = "tolvo.presets";

std::string_view asText(const Data& data) {
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
}

Data asData(const std::string& text) {
    return Data(text.begin(), text.end());
}

} // namespace

PresetStore::PresetStore(UserDefaults& defaults)
    : m_defaults(defaults) {}

TolvoConfig PresetStore::loadConfig() const {
    // Only a data value counts: text or any other kind under the key reads as missing.
    const auto stored = m_defaults.data(configKey);
    if (!stored)
        return TolvoConfig::defaultConfig();
    try {
        return decodeTolvoConfig(asText(*stored));
    } catch (const DecodingError&) {
        // Never merged field by field: a value that is not a whole configuration is ignored.
        return TolvoConfig::defaultConfig();
    }
}

void PresetStore::saveConfig(const TolvoConfig& config) {
    try {
        m_defaults.set(configKey, asData(encodeJson(config)));
    } catch (const EncodingError&) {
    }
}

std::vector<Preset> PresetStore::loadPresets() const {
    const auto stored = m_defaults.data(presetsKey);
    if (!stored)
        return {};
    try {
        return decodePresets(asText(*stored));
    } catch (const DecodingError&) {
        return {};
    }
}

void PresetStore::savePresets(const std::vector<Preset>& presets) {
    try {
        m_defaults.set(presetsKey, asData(encodeJson(presets)));
    } catch (const EncodingError&) {
    }
}

Data PresetStore::exportConfig(const TolvoConfig& config) const {
    return asData(encodeExportJson(config));
}

TolvoConfig PresetStore::importConfig(const Data& data) const {
    return decodeTolvoConfig(asText(data));
}

} // namespace tolvo
