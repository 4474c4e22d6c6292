#pragma once

#include "Platform/Foundation/Log.h"

#include <cstdio>

namespace tolvo {

// Diagnostic lines to the system log (syslog, as "tolvo", user facility) and echoed to a stream,
// standard error unless told otherwise, where a user starting the program from a terminal sees
// them.
class SystemLog final : public Log {
public:
    explicit SystemLog(std::FILE* echo = stderr);
    ~SystemLog() override;
    SystemLog(const SystemLog&) = delete;
    SystemLog& operator=(const SystemLog&) = delete;

    void write(std::string_view message) override;

private:
    std::FILE* m_echo;
};

} // namespace tolvo
