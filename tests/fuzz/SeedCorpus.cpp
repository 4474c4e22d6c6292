// Writes the fuzzers' starting inputs from the encoders' own output, so the seeds always match
// the forms the program writes today. Usage: fuzz_seed_corpus <folder>

#include "Models/Preset.h"
#include "Models/TolvoJson.h"
#include "Platform/Qt/QSettingsUserDefaults.h"
#include "SampleConfigs.h"
#include "Services/PresetStore.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tolvo {
namespace {

namespace fs = std::filesystem;

std::vector<Preset> userPresets() {
    return {Preset{.name = "Mine \u2014 fast", .config = everyFieldSetConfig()},
            Preset{.name = "", .config = TolvoConfig{}, .createdAt = Date{}}};
}

void writeSeed(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace
} // namespace tolvo

int main(int argc, char** argv) {
    using namespace tolvo;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    const std::vector<std::pair<std::string, TolvoConfig>> configs = {
        {"default", TolvoConfig{}},
        {"every-field", everyFieldSetConfig()},
        {"built-in-afk", Preset::builtIns().back().config},
    };
    for (const auto& [name, config] : configs) {
        for (const char* target : {"config", "import"}) {
            writeSeed(out / target, name + "-stored.json", encodeJson(config));
            writeSeed(out / target, name + "-exported.json", encodeExportJson(config));
        }
    }
    writeSeed(out / "config", "hotkey.json", encodeJson(*everyFieldSetConfig().hotkey));

    writeSeed(out / "presets", "empty.json", encodeJson(std::vector<Preset>{}));
    writeSeed(out / "presets", "user.json", encodeJson(userPresets()));
    writeSeed(out / "presets", "built-ins.json", encodeJson(Preset::builtIns()));
    writeSeed(out / "presets", "one.json", encodeJson(userPresets().front()));
    // Dates at the ends of what the clock holds, where a step further must not overflow.
    writeSeed(out / "presets", "clock-ends.json",
              encodeJson(std::vector<Preset>{
                  Preset{.name = "Last", .config = {}, .createdAt = Date::max()},
                  Preset{.name = "First", .config = {}, .createdAt = Date::min()}}));

    // A settings file as the program leaves it, with a value of every kind.
    const fs::path ini = out / "Tolvo.ini";
    fs::remove(ini);
    {
        QSettingsUserDefaults defaults(QString::fromStdString(ini.string()));
        PresetStore store(defaults);
        store.saveConfig(everyFieldSetConfig());
        store.savePresets(userPresets());
        defaults.set("donation.firstLaunchAt", std::chrono::system_clock::now());
        defaults.set("donation.nextReminderAt", Date{});
        defaults.set("donation.remindersShown", std::int64_t{3});
        defaults.set("donation.donated", false);
        defaults.set("donation.note", std::string("text \u2014 kept"));
        defaults.set("donation.ratio", 0.5);
    }
    writeSeed(out / "stored", "Tolvo.ini", fileText(ini));
    fs::remove(ini);
    return 0;
}
