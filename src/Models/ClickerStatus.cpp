#include "Models/ClickerStatus.h"

namespace tolvo {

std::string_view rawValue(ClickerStatus status) {
    switch (status) {
    case ClickerStatus::idle:
        return "idle";
    case ClickerStatus::arming:
        return "arming";
    case ClickerStatus::delayed:
        return "delayed";
    case ClickerStatus::running:
        return "running";
    case ClickerStatus::paused:
        return "paused";
    case ClickerStatus::completed:
        return "completed";
    case ClickerStatus::error:
        return "error";
    }
    return "idle";
}

std::string_view headline(ClickerStatus status) {
    switch (status) {
    case ClickerStatus::idle:
        return "Ready";
    case ClickerStatus::arming:
        return "Armed";
    case ClickerStatus::delayed:
        return "Delayed Start";
    case ClickerStatus::running:
        return "Running";
    case ClickerStatus::paused:
        return "Paused";
    case ClickerStatus::completed:
        return "Completed";
    case ClickerStatus::error:
        return "Error";
    }
    return "Ready";
}

std::string_view accentColorName(ClickerStatus status) {
    switch (status) {
    case ClickerStatus::idle:
        return "statusIdle";
    case ClickerStatus::arming:
        return "statusArming";
    case ClickerStatus::delayed:
        return "statusDelayed";
    case ClickerStatus::running:
        return "statusRunning";
    case ClickerStatus::paused:
        return "statusPaused";
    case ClickerStatus::completed:
        return "statusCompleted";
    case ClickerStatus::error:
        return "statusError";
    }
    return "statusIdle";
}

} // namespace tolvo
