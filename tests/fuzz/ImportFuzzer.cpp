// Any bytes as a file the user imports: written to a real file, read the way the footer bar
// reads it, and handed to the real store. The import either leaves the configuration as it was
// or takes exactly the decoded record, which the store then saves and loads back unchanged.

#include "FuzzCheck.h"
#include "Models/TolvoJson.h"
#include "Platform/Qt/FileData.h"
#include "StoreHarness.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace tolvo {
namespace {

struct ImportBench {
    ImportBench()
        : folder(fuzzTemporaryFolder())
        , path(folder + "/picked.json") {
        harness.makeStore();
        before = StoreHarness::runConfig(3, 9);
        before.hotkey = HotkeyCombo{ModifierFlag::control | ModifierFlag::option, 8, "C"};
    }

    StoreHarness harness;
    std::string folder;
    std::string path;
    TolvoConfig before;
};

// Past the store's debounced save.
void settle(StoreHarness& harness) {
    harness.actor.advance(std::chrono::seconds(1));
}

} // namespace
} // namespace tolvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvo;
    // Made once and never destroyed, so no teardown runs while libFuzzer exits.
    static ImportBench& bench = *new ImportBench;
    StoreHarness& harness = bench.harness;
    harness.store->config().set(bench.before);
    settle(harness);

    std::FILE* file = std::fopen(bench.path.c_str(), "wb");
    fuzzCheck(file != nullptr, "the file can be written");
    fuzzCheck(size == 0 || std::fwrite(data, 1, size, file) == size, "the file is written whole");
    std::fclose(file);
    const std::optional<Data> read = readFileData(bench.path);
    fuzzCheck(read.has_value() == (size <= maxReadFileSize), "a small regular file is read");
    if (!read)
        return 0;
    fuzzCheck(*read == fuzzData(data, size), "the file is read exactly");

    std::optional<TolvoConfig> decoded;
    try {
        decoded = decodeTolvoConfig(fuzzText(data, size));
    } catch (const DecodingError&) {
    }
    const bool imported = harness.store->importConfig(*read);
    fuzzCheck(imported == decoded.has_value(), "the import succeeds exactly when the bytes decode");
    const TolvoConfig expected = decoded.value_or(bench.before);
    fuzzCheck(harness.store->config().get() == expected,
              "the configuration is the imported one, or unchanged");
    settle(harness);
    fuzzCheck(harness.presetStore.loadConfig() == expected,
              "the saved configuration loads back unchanged");
    return 0;
}
