#include "Platform/Qt/QSettingsUserDefaults.h"

#include "Models/TolvoJson.h"
#include "Services/PresetStore.h"
#include "SettingsSamples.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstring>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tolvo {
namespace {

// Starts the probe (a separate executable using the same store) in this test's environment.
pid_t startProbe(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{TOLVO_SETTINGS_PROBE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

int waitForProbe(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int runProbe(const std::vector<std::string>& arguments) {
    return waitForProbe(startProbe(arguments));
}

QString settingsDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tolvo");
}

QString settingsFile() {
    return settingsDirectory() + QStringLiteral("/Tolvo.ini");
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_ino;
}

// Counts the saves that land in the settings directory while it lives: each one is a finished
// copy renamed over the file.
class SaveCounter {
public:
    SaveCounter()
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Creations too: the kernel folds a move into the one queued before it when both are
        // alike, and each save first creates its copy under a name of its own.
        inotify_add_watch(m_fd, QFile::encodeName(settingsDirectory()).constData(),
                          IN_MOVED_TO | IN_CREATE);
    }
    ~SaveCounter() { close(m_fd); }
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;

    int savesOf(const char* name) {
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 &&
                    std::strcmp(event->name, name) == 0)
                    ++m_saves;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_saves;
    }

private:
    int m_fd;
    int m_saves = 0;
};

class SettingsOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // Every test starts from no file at all, in this test's own config directory.
        ASSERT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        QDir(settingsDirectory()).removeRecursively();
    }
};

TEST_F(SettingsOnDisk, LivesInTheXdgConfigDirectory) {
    QSettingsUserDefaults defaults;
    defaults.set("tolvo.config", Data{'{', '}'});
    EXPECT_EQ(defaults.fileName(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tolvo/Tolvo.ini"));
    EXPECT_TRUE(QFile::exists(settingsFile()));
}

TEST_F(SettingsOnDisk, EveryKindWrittenByAnotherProcessReadsBackAsItself) {
    ASSERT_EQ(runProbe({"write"}), 0);
    const QSettingsUserDefaults defaults;
    for (const SettingsSample& sample : settingsSamples()) {
        SCOPED_TRACE(sample.key);
        const auto stored = defaults.value(sample.key);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(sameStoredValue(*stored, sample.value));
    }
    // A text is never data, nor data a text; an integer is not a double, a date not a number.
    EXPECT_FALSE(defaults.data("text.json"));
    EXPECT_FALSE(defaults.string("tolvo.config"));
    EXPECT_FALSE(defaults.doubleValue("int.max"));
    EXPECT_FALSE(defaults.integer("double.whole"));
    EXPECT_FALSE(defaults.integer("date.nanoseconds"));
    EXPECT_FALSE(defaults.boolean("int.zero"));
    EXPECT_EQ(defaults.date("date.nanoseconds"),
              Date(std::chrono::nanoseconds(1'766'102'400'123'456'789)));
    EXPECT_FALSE(defaults.value("never.written"));
}

TEST_F(SettingsOnDisk, EveryKindWrittenHereReadsBackInAnotherProcess) {
    {
        QSettingsUserDefaults defaults;
        for (const SettingsSample& sample : settingsSamples())
            defaults.set(sample.key, sample.value);
    }
    EXPECT_EQ(runProbe({"check"}), 0);
}

TEST_F(SettingsOnDisk, RemovalAndReplacementReachTheNextProcess) {
    ASSERT_EQ(runProbe({"write"}), 0);
    {
        QSettingsUserDefaults defaults;
        defaults.remove("int.max");
        defaults.set("bool.true", std::string("now a text"));
    }
    EXPECT_EQ(runProbe({"absent", "int.max"}), 0);
    EXPECT_EQ(runProbe({"check"}), 1);
    const QSettingsUserDefaults reread;
    EXPECT_EQ(reread.string("bool.true"), "now a text");
    EXPECT_FALSE(reread.boolean("bool.true"));
}

TEST_F(SettingsOnDisk, SavesReplaceTheFileWhole) {
    QSettingsUserDefaults defaults;
    defaults.set("tolvo.config", Data(1000, 'x'));
    const ino_t before = inodeOf(settingsFile());
    ASSERT_NE(before, 0U);
    defaults.set("tolvo.config", Data(10, 'y'));
    const ino_t afterSet = inodeOf(settingsFile());
    EXPECT_NE(afterSet, before);
    defaults.remove("tolvo.config");
    EXPECT_NE(inodeOf(settingsFile()), afterSet);
    // Nothing is left beside the file: no temporary copy, no lock.
    EXPECT_EQ(QDir(settingsDirectory()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tolvo.ini")});
}

TEST_F(SettingsOnDisk, ValuesSetTogetherLandInOneSave) {
    ASSERT_EQ(runProbe({"write"}), 0);
    QSettingsUserDefaults defaults;
    SaveCounter counter;

    defaults.setTogether({{"int.max", std::int64_t{7}},
                          {"together.date", Date(std::chrono::seconds(1'700'000'000))},
                          {"together.text", std::string("all or none")}});

    EXPECT_EQ(counter.savesOf("Tolvo.ini"), 1);
    // Read from a copy of what is on disk, which no settings cache of this process can answer for.
    const QString copy = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/together.ini");
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(settingsFile(), copy));
    const QSettingsUserDefaults reread(copy);
    EXPECT_EQ(reread.integer("int.max"), 7);
    EXPECT_EQ(reread.date("together.date"), Date(std::chrono::seconds(1'700'000'000)));
    EXPECT_EQ(reread.string("together.text"), "all or none");
    // The values already there stay.
    EXPECT_EQ(runProbe({"absent", "bool.true"}), 1);
}

TEST_F(SettingsOnDisk, AReaderNeverSeesAHalfWrittenFile) {
    const pid_t writer = startProbe({"churn", "20"});
    ASSERT_GT(writer, 0);
    int snapshots = 0;
    int status = 0;
    const QString scratch = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/snapshots");
    QDir().mkpath(scratch);
    while (waitpid(writer, &status, WNOHANG) == 0) {
        QFile file(settingsFile());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        file.close();
        // Each snapshot gets a file name of its own, so no settings cache can answer for it.
        const QString copy = scratch + QStringLiteral("/%1.ini").arg(snapshots);
        QFile out(copy);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        const QSettingsUserDefaults snapshot(copy);
        const auto big = snapshot.data("churn.big");
        ASSERT_TRUE(big) << "snapshot " << snapshots << " of " << bytes.size() << " bytes";
        ASSERT_EQ(big->size(), 64U << 10);
        EXPECT_TRUE(std::all_of(big->begin(), big->end(),
                                [&](std::uint8_t b) { return b == big->front(); }));
        QFile::remove(copy);
        ++snapshots;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(QSettingsUserDefaults().integer("churn.round"), 19);
    // The reader must really have looked while the writer was at work.
    EXPECT_GT(snapshots, 0);
}

TEST_F(SettingsOnDisk, ACorruptFileReadsAsEmptyAndIsRepairedBySaving) {
    QDir().mkpath(settingsDirectory());
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray garbage;
    for (int i = 0; i < 100000; ++i)
        garbage.append(static_cast<char>((i * 7919) % 256));
    file.write(garbage);
    file.close();

    QSettingsUserDefaults defaults;
    PresetStore store(defaults);
    EXPECT_EQ(store.loadConfig(), TolvoConfig::defaultConfig());
    EXPECT_TRUE(store.loadPresets().empty());
    store.saveConfig(TolvoConfig::defaultConfig());
    EXPECT_EQ(QSettingsUserDefaults().data("tolvo.config"), [] {
        const std::string json = encodeJson(TolvoConfig::defaultConfig());
        return std::optional<Data>(Data(json.begin(), json.end()));
    }());
}

TEST_F(SettingsOnDisk, HandEditedValuesOfNoKnownFormReadAsMissing) {
    QDir().mkpath(settingsDirectory());
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\n"
               "tolvo.config={\"mouseButton\": \"left\"}\n"
               "plain=hello\n"
               "list=a, b, c\n"
               "int.letters=int:12a\n"
               "int.overflow=int:99999999999999999999\n"
               "int.empty=int:\n"
               "bool.maybe=bool:maybe\n"
               "double.word=double:seven\n"
               "date.fraction=date:1.5\n"
               "data.bad=data:!!!!\n"
               "kind.unknown=blob:AAAA\n"
               "good=int:42\n");
    file.close();
    QSettingsUserDefaults defaults;
    for (const char* key :
         {"tolvo.config", "plain", "list", "int.letters", "int.overflow", "int.empty", "bool.maybe",
          "double.word", "date.fraction", "data.bad", "kind.unknown"}) {
        EXPECT_FALSE(defaults.value(key)) << key;
    }
    EXPECT_EQ(defaults.integer("good"), 42);
    EXPECT_EQ(PresetStore(defaults).loadConfig(), TolvoConfig::defaultConfig());
}

TEST_F(SettingsOnDisk, StoredSettingsSurviveARelaunch) {
    TolvoConfig config;
    config.mouseButton = MouseButton::middle;
    config.maxClicks.reset();
    config.hotkey = HotkeyCombo{0x180000, 0, "\u2318\u2325A"};
    const std::vector<Preset> presets{Preset{.name = "Mine \u2014 slow", .config = config}};
    {
        QSettingsUserDefaults defaults;
        PresetStore store(defaults);
        store.saveConfig(config);
        store.savePresets(presets);
    }
    QSettingsUserDefaults defaults;
    const PresetStore store(defaults);
    EXPECT_EQ(store.loadConfig(), config);
    const auto loaded = store.loadPresets();
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0].id, presets[0].id);
    EXPECT_EQ(loaded[0].name, presets[0].name);
    EXPECT_EQ(loaded[0].config, config);
}

} // namespace
} // namespace tolvo
