#include "Models/TolvoRuntime.h"

#include <cmath>

namespace tolvo {
namespace {

std::string plural(std::int64_t count, std::string_view noun) {
    std::string text = std::to_string(count);
    text += ' ';
    text += noun;
    if (count != 1)
        text += 's';
    return text;
}

// Whole seconds left, rounded up. The countdown is always a finite 0...3600 here; the guards only
// keep a stray value from turning into an undefined conversion.
std::int64_t wholeSecondsLeft(double countdown) {
    if (!(countdown > 0.0))
        return 0;
    if (countdown > 1.0e15)
        return 1'000'000'000'000'000;
    return static_cast<std::int64_t>(std::ceil(countdown));
}

} // namespace

const TolvoRuntime& TolvoRuntime::initial() {
    static const TolvoRuntime runtime{};
    return runtime;
}

std::string TolvoRuntime::message() const {
    switch (status) {
    case ClickerStatus::idle:
        return "Clicking is stopped";
    case ClickerStatus::arming:
        return "Preparing to start";
    case ClickerStatus::delayed:
        if (!countdownRemaining)
            return "Delayed start active";
        return "Starting in " + plural(wholeSecondsLeft(*countdownRemaining), "second");
    case ClickerStatus::running:
        if (stationaryWaitActive)
            return "Waiting for mouse to remain still";
        if (!clicksRemaining)
            return plural(clicksCompleted, "click") + " completed";
        return std::to_string(clicksCompleted) + " / " +
               std::to_string(clicksCompleted + *clicksRemaining) + " clicks completed";
    case ClickerStatus::paused:
        return "Paused \u2014 press Start to resume";
    case ClickerStatus::completed:
        return "Completed \u2014 reached " + plural(clicksCompleted, "click");
    case ClickerStatus::error:
        return errorMessage.value_or("Unknown error");
    }
    return "Clicking is stopped";
}

} // namespace tolvo
