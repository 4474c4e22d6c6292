#pragma once

#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tolvo {

// A program the benchmark starts and owns. The child dies with the benchmark (it is sent SIGTERM
// should the benchmark go first), so an interrupted run leaves no server or clicker behind.
class ChildProcess {
public:
    using Environment = std::map<std::string, std::string>;

    // Runs `arguments` (the first found on PATH) with this process's environment changed by
    // `changes` (an empty value removes the variable); its output goes to `logFile`, or nowhere.
    // Throws std::runtime_error when it cannot be started.
    ChildProcess(const std::vector<std::string>& arguments, const Environment& changes = {},
                 const std::string& logFile = {});
    // Stops it, if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // The moment just before it was started (steady clock).
    std::chrono::steady_clock::time_point startedAt() const { return m_startedAt; }

    bool running();
    // Waits up to `timeout` for it to end on its own; true when it has.
    bool waitForExit(std::chrono::milliseconds timeout);
    // SIGTERM, and SIGKILL when it has not ended within `grace`.
    void stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

private:
    pid_t m_pid = -1;
    std::chrono::steady_clock::time_point m_startedAt;
};

} // namespace tolvo
