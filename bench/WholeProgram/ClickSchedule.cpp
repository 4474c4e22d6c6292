#include "ClickSchedule.h"

#include <algorithm>
#include <cmath>

namespace tolvo {
namespace {

double milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

std::optional<ClickSchedule> ClickSchedule::of(const std::vector<ButtonEvent>& events,
                                               std::size_t expected,
                                               std::chrono::nanoseconds interval) {
    std::vector<const ButtonEvent*> presses;
    ClickSchedule result;
    result.expected = expected;
    for (const ButtonEvent& event : events) {
        if (event.press && presses.size() == expected)
            break;
        if (event.press)
            presses.push_back(&event);
        else if (!presses.empty())
            ++result.released;
    }
    if (presses.empty())
        return std::nullopt;

    const auto first = presses.front()->received;
    const auto end = first + static_cast<long>(expected) * interval;
    std::vector<double> lateness;
    for (std::size_t k = 0; k < presses.size(); ++k) {
        const auto due = first + static_cast<long>(k) * interval;
        lateness.push_back(std::abs(milliseconds(presses[k]->received - due)));
        if (presses[k]->received < end)
            ++result.inTime;
        if (k > 0) {
            result.longestGapMs = std::max(
                result.longestGapMs, milliseconds(presses[k]->received - presses[k - 1]->received));
        }
    }
    result.delivered = presses.size();
    const auto lastIndex = static_cast<long>(presses.size() - 1);
    result.driftMs = milliseconds(presses.back()->received - (first + lastIndex * interval));
    // The server's clock counts whole milliseconds (and wraps after 49 days; unsigned
    // subtraction takes care of that).
    const unsigned long serverSpan = presses.back()->serverTime - presses.front()->serverTime;
    result.serverDriftMs = static_cast<double>(serverSpan) -
                           static_cast<double>(lastIndex) *
                               std::chrono::duration<double, std::milli>(interval).count();
    double sum = 0;
    for (const double value : lateness)
        sum += value;
    result.meanAbsLatenessMs = sum / static_cast<double>(lateness.size());
    std::sort(lateness.begin(), lateness.end());
    const auto p99Index =
        static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(lateness.size())) - 1);
    result.p99AbsLatenessMs = lateness[std::min(p99Index, lateness.size() - 1)];
    return result;
}

} // namespace tolvo
