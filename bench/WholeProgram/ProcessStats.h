#pragma once

#include <map>
#include <optional>
#include <sys/types.h>

namespace tolvo {

// What the kernel counts of a running process, read from /proc.
namespace ProcessStats {

// User and system CPU time of the whole process, all threads, in seconds.
std::optional<double> cpuSeconds(pid_t pid);

struct Memory {
    long rssKiB = 0;
    long pssKiB = 0;
};
std::optional<Memory> memory(pid_t pid);

// Voluntary and involuntary context switches of each thread, by thread id: every time a
// thread went off the CPU, which for an idle program is every time it woke up.
std::map<pid_t, long> contextSwitches(pid_t pid);

// The switches from `before` to `after`; a thread born in between counts from zero, one that
// ended in between is left out.
long switchesBetween(const std::map<pid_t, long>& before, const std::map<pid_t, long>& after);

} // namespace ProcessStats

} // namespace tolvo
