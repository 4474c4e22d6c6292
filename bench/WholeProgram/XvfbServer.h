#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>

namespace tolvo {

// An Xvfb of the benchmark's own on the first free display from 120 on, so nothing else draws
// on its screen or reads its input. Stopped when destroyed.
class XvfbServer {
public:
    // Throws std::runtime_error when no server could be started.
    XvfbServer(int width, int height);

    const std::string& displayName() const { return m_displayName; }

private:
    bool tryDisplay(int number, int width, int height);

    std::unique_ptr<ChildProcess> m_server;
    std::string m_displayName;
};

} // namespace tolvo
