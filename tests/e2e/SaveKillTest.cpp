#include "Platform/Qt/QSettingsUserDefaults.h"
#include "ProgramHome.h"
#include "Services/PresetStore.h"
#include "TestDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <chrono>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <random>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace tolvo {
namespace {

using Clock = std::chrono::steady_clock;

// Reports file events in the settings directory as they happen.
class DirectoryEvents {
public:
    explicit DirectoryEvents(const QString& directory)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_fd, QFile::encodeName(directory).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~DirectoryEvents() { close(m_fd); }
    DirectoryEvents(const DirectoryEvents&) = delete;
    DirectoryEvents& operator=(const DirectoryEvents&) = delete;

    // Waits for the `count`-th event of that kind on that name since the last call; false when
    // `timeout` passed first. Events read beyond it stay for the next call.
    bool waitFor(std::uint32_t mask, const char* name, int count,
                 std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        int seen = 0;
        for (;;) {
            while (!m_pending.empty()) {
                const Event event = m_pending.front();
                m_pending.pop_front();
                if ((event.mask & mask) != 0 && event.name == name && ++seen == count)
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fd{m_fd, POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
            readPending();
        }
    }

private:
    struct Event {
        std::uint32_t mask;
        std::string name;
    };

    void readPending() {
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                m_pending.push_back({event->mask, event->len > 0 ? event->name : ""});
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_fd;
    std::deque<Event> m_pending;
};

int killRounds() {
    const QByteArray rounds = qgetenv("TOLVO_KILL_ROUNDS");
    return rounds.isEmpty() ? 20 : rounds.toInt();
}

TolvoConfig editedConfig() {
    TolvoConfig config;
    config.mouseButton = MouseButton::right;
    config.clickIntervalSeconds = 0.25;
    config.maxClicks = 12;
    config.playClickSound = true;
    return config;
}

// Each save rewrites the whole file; a large value makes the saves last long enough for kills
// at random moments to land inside them.
const Data& filler() {
    static const Data bytes(256U << 10, 'f');
    return bytes;
}

class SaveKillTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display.empty());
        ASSERT_TRUE(home.valid());
        QDir().mkpath(home.settingsDirectory());
        QSettingsUserDefaults defaults(home.settingsFile());
        PresetStore(defaults).saveConfig(editedConfig());
        defaults.set("filler", filler());
        // A schedule already started, so every launch saves the same: the configuration,
        // written back shortly after start-up.
        defaults.setTogether({{"donation.firstLaunchAt", Date(std::chrono::seconds(1))},
                              {"donation.nextReminderAt", Date(std::chrono::hours(1'000'000))},
                              {"donation.remindersShown", std::int64_t{0}}});
    }

    // What is on disk now parses and still holds the configuration and the other values.
    void expectSettingsIntact(int round) {
        const QString copy = home.settingsDirectory() + QStringLiteral("/../copy.ini");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(home.settingsFile(), copy)) << "round " << round;
        {
            const QSettings raw(copy, QSettings::IniFormat);
            EXPECT_EQ(raw.status(), QSettings::NoError) << "round " << round;
        }
        QSettingsUserDefaults stored(copy);
        EXPECT_EQ(PresetStore(stored).loadConfig(), editedConfig()) << "round " << round;
        EXPECT_EQ(stored.data("filler"), filler()) << "round " << round;
        QFile::remove(copy);
    }

    QStringList leftovers() const {
        QStringList files =
            QDir(home.settingsDirectory()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.removeAll(QStringLiteral("Tolvo.ini"));
        return files;
    }

    const std::string display = testDisplayName();
    ProgramHome home;
};

TEST_F(SaveKillTest, KillsDuringSavesLeaveReadableSettingsAndAQuickNextStart) {
    DirectoryEvents events(home.settingsDirectory());
    std::mt19937 random(std::random_device{}());

    // One launch left alone: how long its write-back save takes, to aim the kills.
    std::chrono::microseconds saveTime{};
    {
        QProcess program;
        home.start(program, display);
        ASSERT_TRUE(program.waitForStarted());
        // The start-up clearing of leftovers takes the lock once before the first save does.
        ASSERT_TRUE(events.waitFor(IN_CREATE, "Tolvo.ini.lock", 2, std::chrono::seconds(60)));
        const auto began = Clock::now();
        ASSERT_TRUE(events.waitFor(IN_MOVED_TO, "Tolvo.ini", 1, std::chrono::seconds(60)));
        saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(20000));
    }

    const int rounds = killRounds();
    int insideSaves = 0;
    int leftCopies = 0;
    std::uniform_int_distribution<long> delay(0, saveTime.count() * 3 / 2);
    for (int round = 0; round < rounds; ++round) {
        QProcess program;
        home.start(program, display);
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(events.waitFor(IN_CREATE, "Tolvo.ini.lock", 2, std::chrono::seconds(60)))
            << "round " << round << ": no save began";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        program.kill();
        ASSERT_TRUE(program.waitForFinished(20000));

        // A lock left behind shows that the kill came inside a save.
        for (const QString& left : leftovers()) {
            if (left == QStringLiteral("Tolvo.ini.lock"))
                ++insideSaves;
            else if (left != QStringLiteral("Tolvo.ini.lock.rmlock"))
                ++leftCopies;
        }
        expectSettingsIntact(round);
        if (HasFatalFailure())
            return;
    }
    std::cout << "[ figure ] " << rounds << " kills, " << insideSaves
              << " inside a save (lock left behind), " << leftCopies
              << " unfinished copies left; a save took " << saveTime.count() << " us\n";
    // The kills must really have met saves, or this proves nothing.
    EXPECT_GT(insideSaves, 0);

    // The next start clears what the kills left, and its first save is not held up by it.
    QProcess next;
    QElapsedTimer sinceStart;
    sinceStart.start();
    home.start(next, display);
    ASSERT_TRUE(next.waitForStarted());
    ASSERT_TRUE(events.waitFor(IN_CREATE, "Tolvo.ini.lock", 2, std::chrono::seconds(60)));
    const qint64 saveBegan = sinceStart.elapsed();
    ASSERT_TRUE(events.waitFor(IN_MOVED_TO, "Tolvo.ini", 1, std::chrono::seconds(60)));
    const qint64 saveLanded = sinceStart.elapsed();
    std::cout << "[ figure ] next start: first save began after " << saveBegan
              << " ms and landed after " << saveLanded << " ms\n";
    // A leftover lock would hold it up for 30 s; a Debug build on a loaded machine starts in
    // a few seconds.
    EXPECT_LT(saveLanded - saveBegan, 1000);
    EXPECT_LT(saveLanded, 10000);
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(20000));
    EXPECT_EQ(next.exitCode(), 0);
    EXPECT_EQ(leftovers(), QStringList{});
    expectSettingsIntact(rounds);
}

} // namespace
} // namespace tolvo
