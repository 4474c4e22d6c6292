#include "CpuHogs.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolvo {
namespace {

// Written on every turn so that the loop is not optimised away.
volatile unsigned long hogSink = 0;

} // namespace

CpuHogs::CpuHogs(int count) {
    for (int index = 0; index < count; ++index) {
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // A copy of a threaded process: nothing here may take a lock.
            for (unsigned long spin = 0;; ++spin)
                hogSink = spin;
        }
        if (pid > 0)
            m_pids.push_back(pid);
    }
}

CpuHogs::~CpuHogs() {
    for (const pid_t pid : m_pids)
        kill(pid, SIGKILL);
    for (const pid_t pid : m_pids)
        waitpid(pid, nullptr, 0);
}

} // namespace tolvo
