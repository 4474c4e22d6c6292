#pragma once

#include "Models/ClickerStatus.h"
#include "Platform/Foundation/Date.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tolvo {

// The run state the window shows. Only the store writes it.
struct TolvoRuntime {
    ClickerStatus status = ClickerStatus::idle;
    std::int64_t clicksCompleted = 0;
    std::optional<std::int64_t> clicksRemaining;
    std::optional<Date> startedAt;
    std::optional<Date> nextClickAt;
    std::optional<double> countdownRemaining;
    std::optional<std::string> errorMessage;
    bool stationaryWaitActive = false;

    static const TolvoRuntime& initial();

    // The one-line status text, such as "Starting in 3 seconds" or "0 / 100 clicks completed".
    std::string message() const;

    friend bool operator==(const TolvoRuntime&, const TolvoRuntime&) = default;
};

} // namespace tolvo
