#pragma once

#include "ButtonEvent.h"

#include <fstream>
#include <string>
#include <vector>

namespace tolvo {

// Every button event of every run as CSV, for looking at a run by hand: the run's name, press
// or release, the button, the server's time in ms and the time received in µs of the steady
// clock. Writes nothing when made without a file.
class EventLog {
public:
    explicit EventLog(const std::string& file);

    void add(const std::string& run, const std::vector<ButtonEvent>& events);

private:
    std::ofstream m_out;
};

} // namespace tolvo
