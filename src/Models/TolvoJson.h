#pragma once

#include "Models/DecodingError.h"
#include "Models/EncodingError.h"
#include "Models/HotkeyCombo.h"
#include "Models/Preset.h"
#include "Models/TolvoConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolvo {

// The JSON forms of the records, as stored in the user's defaults and written to exported files.
//
// Encoding writes compact UTF-8 JSON with the keys in field order and leaves absent optionals
// out. It throws EncodingError for a number that is not finite or text that is not UTF-8.
std::string encodeJson(const HotkeyCombo& combo);
std::string encodeJson(const TolvoConfig& config);
std::string encodeJson(const Preset& preset);
std::string encodeJson(const std::vector<Preset>& presets);
// The exported file: pretty-printed, the keys of every object in ascending order.
std::string encodeExportJson(const TolvoConfig& config);

// Decoding is strict and takes a record whole or not at all: required keys present, each value
// of its field's JSON type, enumerations by their raw values; null reads as absent, unknown keys
// are ignored. Values are neither clamped nor validated. Anything else throws DecodingError.
HotkeyCombo decodeHotkeyCombo(std::string_view json);
TolvoConfig decodeTolvoConfig(std::string_view json);
Preset decodePreset(std::string_view json);
// One bad element fails the whole list.
std::vector<Preset> decodePresets(std::string_view json);

} // namespace tolvo
