#pragma once

#include "ChildProcess.h"
#include "FirstFrameWatcher.h"
#include "Models/TolvoConfig.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tolvo {

// The program started the way a user starts it, with `config` as its stored configuration: a
// home of its own (settings, runtime and cache directories) under `home`, on the given display.
class TolvoLaunch {
public:
    // Writes the settings, starts the program and waits for its first painted frame. Throws
    // std::runtime_error when it shows no window by `timeout`.
    TolvoLaunch(const std::string& binary, const std::string& displayName,
                const std::filesystem::path& home, const TolvoConfig& config,
                std::chrono::milliseconds timeout);

    ChildProcess& process() { return *m_process; }
    const FirstFrameWatcher::Result& firstFrame() const { return m_firstFrame; }
    unsigned long window() const { return m_firstFrame.window; }
    std::filesystem::path logFile() const { return m_logFile; }

    // The settings file the program reads under `configHome`, written in its own stored form.
    static void writeSettings(const std::filesystem::path& configHome, const TolvoConfig& config);

private:
    std::unique_ptr<ChildProcess> m_process;
    FirstFrameWatcher::Result m_firstFrame;
    std::filesystem::path m_logFile;
};

} // namespace tolvo
