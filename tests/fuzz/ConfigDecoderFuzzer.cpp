// Any bytes as a stored or exported configuration. Decoding either fails with DecodingError or
// gives a record that both written forms carry back unchanged.

#include "FuzzCheck.h"
#include "Models/TolvoJson.h"

namespace tolvo {
namespace {

void checkRoundTrips(const TolvoConfig& config) {
    // A decoded record can always be written: EncodingError here stops the fuzzer too.
    const std::string stored = encodeJson(config);
    const TolvoConfig fromStored = decodeTolvoConfig(stored);
    fuzzCheck(fromStored == config, "the stored form reads back as the same record");
    fuzzCheck(encodeJson(fromStored) == stored, "the stored form is written the same again");

    const std::string exported = encodeExportJson(config);
    const TolvoConfig fromExport = decodeTolvoConfig(exported);
    fuzzCheck(fromExport == config, "the exported form reads back as the same record");
    fuzzCheck(encodeExportJson(fromExport) == exported,
              "the exported form is written the same again");
}

} // namespace
} // namespace tolvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvo;
    const std::string_view text = fuzzText(data, size);
    try {
        checkRoundTrips(decodeTolvoConfig(text));
    } catch (const DecodingError&) {
    }
    // The shortcut on its own, as the configuration nests it.
    try {
        const HotkeyCombo combo = decodeHotkeyCombo(text);
        fuzzCheck(decodeHotkeyCombo(encodeJson(combo)) == combo,
                  "a shortcut reads back as the same record");
    } catch (const DecodingError&) {
    }
    return 0;
}
