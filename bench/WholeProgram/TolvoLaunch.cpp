#include "TolvoLaunch.h"

#include "Platform/Foundation/Date.h"
#include "Platform/Qt/QSettingsUserDefaults.h"
#include "Services/PresetStore.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tolvo {

void TolvoLaunch::writeSettings(const std::filesystem::path& configHome,
                                const TolvoConfig& config) {
    // Where QSettings puts the program's user-scope INI file (organisation and application
    // both "Tolvo"), written through the program's own store so the form is exactly its own.
    const std::filesystem::path file = configHome / "Tolvo" / "Tolvo.ini";
    std::filesystem::create_directories(file.parent_path());
    QSettingsUserDefaults defaults(QString::fromStdString(file.string()));
    PresetStore(defaults).saveConfig(config);
    // A user who has used the program for a while: the donation prompt is not due during the
    // run (a first launch would bring it up after a minute, over the window being measured).
    const Date now = std::chrono::system_clock::now();
    defaults.set("donation.firstLaunchAt", now - std::chrono::hours(24));
    defaults.set("donation.nextReminderAt", now + std::chrono::hours(24));
    defaults.set("donation.remindersShown", std::int64_t{1});
}

TolvoLaunch::TolvoLaunch(const std::string& binary, const std::string& displayName,
                         const std::filesystem::path& home, const TolvoConfig& config,
                         std::chrono::milliseconds timeout)
    : m_logFile(home / "tolvo.log") {
    const auto configHome = home / "config";
    const auto runtimeDir = home / "runtime";
    std::filesystem::create_directories(runtimeDir);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);
    writeSettings(configHome, config);

    FirstFrameWatcher watcher(displayName);
    m_process = std::make_unique<ChildProcess>(std::vector<std::string>{binary},
                                               ChildProcess::Environment{
                                                   {"DISPLAY", displayName},
                                                   {"QT_QPA_PLATFORM", "xcb"},
                                                   {"WAYLAND_DISPLAY", ""},
                                                   {"XDG_CONFIG_HOME", configHome.string()},
                                                   {"XDG_RUNTIME_DIR", runtimeDir.string()},
                                                   {"XDG_CACHE_HOME", (home / "cache").string()},
                                                   {"XDG_DATA_HOME", (home / "data").string()},
                                                   {"XDG_STATE_HOME", (home / "state").string()},
                                               },
                                               m_logFile.string());
    const auto frame = watcher.waitForFirstFrame(m_process->pid(), m_process->startedAt() + timeout,
                                                 [this] { return m_process->running(); });
    if (!frame) {
        std::ifstream log(m_logFile);
        const std::string output{std::istreambuf_iterator<char>(log), {}};
        throw std::runtime_error("the program showed no window; its output:\n" +
                                 output.substr(output.size() > 4000 ? output.size() - 4000 : 0));
    }
    m_firstFrame = *frame;
}

} // namespace tolvo
