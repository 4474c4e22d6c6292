#include "ProcessStats.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tolvo::ProcessStats {
namespace {

std::string procPath(pid_t pid) {
    return "/proc/" + std::to_string(pid);
}

// The value of a "Name:   value ..." line.
std::optional<long> field(const std::string& file, const std::string& name) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(name + ":"))
            return std::stol(line.substr(name.size() + 1));
    }
    return std::nullopt;
}

} // namespace

std::optional<double> cpuSeconds(pid_t pid) {
    std::ifstream in(procPath(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    // The command name may hold spaces and parentheses; the fields follow its last ')'.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 2));
    std::string skipped;
    // From the state (field 3) on: utime and stime are fields 14 and 15.
    for (int index = 3; index < 14; ++index)
        fields >> skipped;
    long userTicks = 0;
    long systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks))
        return std::nullopt;
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<Memory> memory(pid_t pid) {
    const std::string file = procPath(pid) + "/smaps_rollup";
    const auto rss = field(file, "Rss");
    const auto pss = field(file, "Pss");
    if (!rss || !pss)
        return std::nullopt;
    return Memory{*rss, *pss};
}

std::map<pid_t, long> contextSwitches(pid_t pid) {
    std::map<pid_t, long> result;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(procPath(pid) + "/task", error)) {
        const std::string status = task.path().string() + "/status";
        const auto voluntary = field(status, "voluntary_ctxt_switches");
        const auto involuntary = field(status, "nonvoluntary_ctxt_switches");
        if (voluntary && involuntary)
            result[std::stoi(task.path().filename().string())] = *voluntary + *involuntary;
    }
    return result;
}

long switchesBetween(const std::map<pid_t, long>& before, const std::map<pid_t, long>& after) {
    long total = 0;
    for (const auto& [thread, count] : after) {
        const auto earlier = before.find(thread);
        total += count - (earlier == before.end() ? 0 : earlier->second);
    }
    return total;
}

} // namespace tolvo::ProcessStats
