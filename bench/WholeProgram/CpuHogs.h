#pragma once

#include <sys/types.h>
#include <vector>

namespace tolvo {

// Processes that do nothing but burn CPU, to load the machine while clicks are timed. They run
// as long as this object lives (and die with the benchmark).
class CpuHogs {
public:
    explicit CpuHogs(int count);
    ~CpuHogs();
    CpuHogs(const CpuHogs&) = delete;
    CpuHogs& operator=(const CpuHogs&) = delete;

private:
    std::vector<pid_t> m_pids;
};

} // namespace tolvo
