#include "Platform/Qt/SystemLog.h"

#include <syslog.h>

namespace tolvo {

SystemLog::SystemLog(std::FILE* echo)
    : m_echo(echo) {
    openlog("tolvo", LOG_PID, LOG_USER);
}

SystemLog::~SystemLog() {
    closelog();
}

void SystemLog::write(std::string_view message) {
    const int length = static_cast<int>(message.size());
    syslog(LOG_NOTICE, "%.*s", length, message.data());
    if (m_echo != nullptr) {
        std::fprintf(m_echo, "%.*s\n", length, message.data());
        std::fflush(m_echo);
    }
}

} // namespace tolvo
