#include "Platform/Qt/QSettingsUserDefaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvo {
namespace {

QString settingsDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tolvo");
}

QString inSettings(const char* name) {
    return settingsDirectory() + QLatin1Char('/') + QLatin1String(name);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A lock taken by a process that was then killed: it names a process that is gone.
void leaveLockOfAKilledProcess(const QString& path) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(path);
        lock.lock();
        std::raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(QFile::exists(path));
}

QStringList filesInSettings() {
    QStringList files =
        QDir(settingsDirectory()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.sort();
    return files;
}

struct LeftLock {
    const char* name;
    // None: a lock of a killed process; otherwise the file's bytes as a crash left them.
    std::optional<QByteArray> bytes;
    // The guard QLockFile takes while it clears a stale lock, left empty beside it.
    bool emptyGuard = false;
};

class InterruptedSave : public testing::TestWithParam<LeftLock> {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        QDir(settingsDirectory()).removeRecursively();
        QDir().mkpath(settingsDirectory());
        {
            QSettingsUserDefaults before;
            before.set("kept", std::int64_t{41});
        }
        // Copies of saves that were never renamed over the file, one finished, one cut short.
        writeFile(inSettings("Tolvo.ini.WlqLmV"), "[General]\nkept=int:40\n");
        writeFile(inSettings("Tolvo.ini.Zq3N0t"), "[Gene");
        // Not the program's: a name that no save makes.
        writeFile(inSettings("Tolvo.ini.orig"), "[General]\n");
        writeFile(inSettings("Other.ini.WlqLmV"), "[General]\n");
    }
};

TEST_P(InterruptedSave, LeftoversGoAtStartAndTheFirstSaveLandsAtOnce) {
    const LeftLock left = GetParam();
    if (left.bytes)
        writeFile(inSettings("Tolvo.ini.lock"), *left.bytes);
    else
        leaveLockOfAKilledProcess(inSettings("Tolvo.ini.lock"));
    if (left.emptyGuard)
        writeFile(inSettings("Tolvo.ini.lock.rmlock"), QByteArray());

    QSettingsUserDefaults defaults;
    QElapsedTimer clock;
    clock.start();
    defaults.removeLeftoversOfInterruptedSaves();
    defaults.set("kept", std::int64_t{42});
    const qint64 elapsed = clock.elapsed();

    // A lock left behind used to hold the first save up for half a minute; here it takes
    // milliseconds, far under this bound even on a loaded machine.
    EXPECT_LT(elapsed, 5000) << "first save took " << elapsed << " ms";
    EXPECT_EQ(filesInSettings(),
              (QStringList{QStringLiteral("Other.ini.WlqLmV"), QStringLiteral("Tolvo.ini"),
                           QStringLiteral("Tolvo.ini.orig")}));
    const QString copy = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/copy.ini");
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(inSettings("Tolvo.ini"), copy));
    EXPECT_EQ(QSettingsUserDefaults(copy).integer("kept"), 42);
}

INSTANTIATE_TEST_SUITE_P(
    Locks, InterruptedSave,
    testing::Values(LeftLock{"Empty", QByteArray()}, LeftLock{"CutShort", QByteArray("12")},
                    LeftLock{"OfAKilledProcess", std::nullopt},
                    LeftLock{"OfAKilledProcessBehindAnEmptyGuard", std::nullopt, true}),
    [](const testing::TestParamInfo<LeftLock>& row) { return std::string(row.param.name); });

TEST_F(InterruptedSave, ALockHeldByALiveProcessIsRespected) {
    QLockFile held(inSettings("Tolvo.ini.lock"));
    ASSERT_TRUE(held.tryLock(0));

    QSettingsUserDefaults defaults;
    QElapsedTimer clock;
    clock.start();
    defaults.removeLeftoversOfInterruptedSaves();

    EXPECT_LT(clock.elapsed(), 5000);
    // A save may be under way: its copy is not touched, nor the lock.
    EXPECT_TRUE(QFile::exists(inSettings("Tolvo.ini.lock")));
    EXPECT_TRUE(QFile::exists(inSettings("Tolvo.ini.WlqLmV")));
    held.unlock();
}

} // namespace
} // namespace tolvo
