#pragma once

#include "ButtonProbe.h"
#include "DesktopControl.h"
#include "EventLog.h"
#include "XvfbServer.h"

#include <chrono>
#include <string>

namespace tolvo {

// The benchmark's screen: its own X server, the user's hands on it, and the probe window
// under the pointer that every click lands on.
class BenchScreen {
public:
    // Throws std::runtime_error when the server or the probe cannot be set up.
    explicit BenchScreen(EventLog& log);

    const std::string& displayName() const { return m_server.displayName(); }
    DesktopControl& control() { return m_control; }
    ButtonProbe& probe() { return m_probe; }

    // Raises the probe and puts the pointer on it, in case another window went over it.
    void pointAtProbe();
    // Presses the shortcut and waits for the first click: false when none comes.
    bool startRun(const HotkeyCombo& shortcut);
    // Presses the shortcut again and waits until the clicks have stopped.
    void stopRun(const HotkeyCombo& shortcut, std::chrono::nanoseconds interval);
    // Adds the events of the run just made to the log.
    void logRun(const std::string& run);

private:
    XvfbServer m_server;
    DesktopControl m_control;
    ButtonProbe m_probe;
    EventLog& m_log;
};

} // namespace tolvo
