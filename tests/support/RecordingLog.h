#pragma once

#include "Platform/Foundation/Log.h"

#include <string>
#include <vector>

namespace tolvo {

// Keeps every line written to it.
class RecordingLog final : public Log {
public:
    void write(std::string_view message) override { lines.emplace_back(message); }

    std::vector<std::string> lines;
};

} // namespace tolvo
