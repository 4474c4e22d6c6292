// Any bytes as the whole settings file, read as a later launch reads it. Every value the file
// yields is written back and read again unchanged, and the configuration and preset list that
// load from it (the default and an empty list when they do not decode) store and load back
// unchanged.

#include "FuzzCheck.h"
#include "Platform/Qt/QSettingsUserDefaults.h"
#include "Services/PresetStore.h"

#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace tolvo {
namespace {

// The keys the program stores, each read back as whatever kind the file holds.
constexpr std::string_view keys[] = {"tolvo.config",
                                     "tolvo.presets",
                                     "donation.firstLaunchAt",
                                     "donation.nextReminderAt",
                                     "donation.remindersShown",
                                     "donation.donated"};

bool sameValue(const DefaultsValue& a, const DefaultsValue& b) {
    // A NaN is a value like any other here: it must come back as a NaN.
    if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b) &&
        std::isnan(std::get<double>(a)) && std::isnan(std::get<double>(b))) {
        return true;
    }
    return a == b;
}

QString nextFile(const std::string& folder) {
    // A new name each time: QSettings keeps what it parsed of a file it has seen.
    static unsigned long count = 0;
    return QString::fromStdString(folder + "/Tolvo-" + std::to_string(++count) + ".ini");
}

// The file under a name QSettings has never seen, so reading it parses what is on disk. A file
// that nothing was written to does not exist, and reads as empty under any name.
QString movedAway(const QString& path, const std::string& folder) {
    const QString moved = nextFile(folder);
    const bool renamed =
        std::rename(path.toLocal8Bit().constData(), moved.toLocal8Bit().constData()) == 0;
    fuzzCheck(renamed || errno == ENOENT, "a settings file can be renamed");
    return moved;
}

void removeFile(const QString& path) {
    ::unlink(path.toLocal8Bit().constData());
}

} // namespace
} // namespace tolvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvo;
    static const std::string folder = fuzzTemporaryFolder();
    const QString picked = nextFile(folder);
    std::FILE* file = std::fopen(picked.toLocal8Bit().constData(), "wb");
    fuzzCheck(file != nullptr, "the settings file can be written");
    fuzzCheck(size == 0 || std::fwrite(data, 1, size, file) == size, "the file is written whole");
    std::fclose(file);

    std::vector<std::optional<DefaultsValue>> values;
    TolvoConfig config;
    std::vector<Preset> presets;
    {
        QSettingsUserDefaults defaults(picked);
        for (const std::string_view key : keys)
            values.push_back(defaults.value(key));
        const PresetStore store(defaults);
        config = store.loadConfig();
        presets = store.loadPresets();
    }

    QString valuesFile = nextFile(folder);
    {
        QSettingsUserDefaults written(valuesFile);
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            if (values[i])
                written.set(keys[i], *values[i]);
        }
    }
    valuesFile = movedAway(valuesFile, folder);
    {
        const QSettingsUserDefaults reread(valuesFile);
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const auto again = reread.value(keys[i]);
            fuzzCheck(values[i].has_value() == again.has_value() &&
                          (!again || sameValue(*values[i], *again)),
                      "a stored value is written and read back as the same value");
        }
    }

    QString recordsFile = nextFile(folder);
    {
        QSettingsUserDefaults written(recordsFile);
        PresetStore store(written);
        store.saveConfig(config);
        store.savePresets(presets);
    }
    recordsFile = movedAway(recordsFile, folder);
    {
        QSettingsUserDefaults reread(recordsFile);
        const PresetStore store(reread);
        fuzzCheck(store.loadConfig() == config, "the loaded configuration stores unchanged");
        fuzzCheck(store.loadPresets() == presets, "the loaded presets store unchanged");
    }

    for (const QString& path : {picked, valuesFile, recordsFile})
        removeFile(path);
    return 0;
}
