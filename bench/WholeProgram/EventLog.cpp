#include "EventLog.h"

#include <chrono>

namespace tolvo {

EventLog::EventLog(const std::string& file) {
    if (file.empty())
        return;
    m_out.open(file);
    m_out << "run,event,button,server_ms,received_us\n";
}

void EventLog::add(const std::string& run, const std::vector<ButtonEvent>& events) {
    if (!m_out.is_open())
        return;
    for (const ButtonEvent& event : events) {
        const auto received = std::chrono::duration_cast<std::chrono::microseconds>(
            event.received.time_since_epoch());
        m_out << run << ',' << (event.press ? "press" : "release") << ',' << event.button << ','
              << event.serverTime << ',' << received.count() << '\n';
    }
    m_out.flush();
}

} // namespace tolvo
