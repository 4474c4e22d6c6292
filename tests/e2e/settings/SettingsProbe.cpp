// A second process for the settings test: it writes the samples, or checks that they are there
// as written, through the same store the program uses.
#include "Platform/Qt/QSettingsUserDefaults.h"
#include "SettingsSamples.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    using namespace tolvo;
    if (argc < 2)
        return 2;
    QSettingsUserDefaults defaults;
    if (std::strcmp(argv[1], "write") == 0) {
        for (const SettingsSample& sample : settingsSamples())
            defaults.set(sample.key, sample.value);
        return 0;
    }
    if (std::strcmp(argv[1], "check") == 0) {
        int failures = 0;
        for (const SettingsSample& sample : settingsSamples()) {
            const auto stored = defaults.value(sample.key);
            if (!stored || !sameStoredValue(*stored, sample.value)) {
                std::fprintf(stderr, "differs: %s\n", sample.key.c_str());
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }
    if (std::strcmp(argv[1], "absent") == 0 && argc == 3)
        return defaults.value(argv[2]) ? 1 : 0;
    // Saves two large values in turn, so a reader can look for a half-written file.
    if (std::strcmp(argv[1], "churn") == 0 && argc == 3) {
        const int rounds = std::atoi(argv[2]);
        for (int round = 0; round < rounds; ++round) {
            defaults.set("churn.big", Data(64U << 10, round % 2 == 0 ? 'a' : 'b'));
            defaults.set("churn.round", std::int64_t{round});
        }
        return 0;
    }
    return 2;
}
