// Any bytes as the stored preset list. Decoding either fails with DecodingError or gives a
// list that its stored form carries back unchanged, dates included.

#include "FuzzCheck.h"
#include "Models/TolvoJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvo;
    const std::string_view text = fuzzText(data, size);
    try {
        const std::vector<Preset> presets = decodePresets(text);
        const std::string stored = encodeJson(presets);
        const std::vector<Preset> again = decodePresets(stored);
        fuzzCheck(again == presets, "the stored list reads back as the same presets");
        fuzzCheck(encodeJson(again) == stored, "the stored list is written the same again");
    } catch (const DecodingError&) {
    }
    try {
        const Preset preset = decodePreset(text);
        fuzzCheck(decodePreset(encodeJson(preset)) == preset,
                  "a preset reads back as the same record");
    } catch (const DecodingError&) {
    }
    return 0;
}
