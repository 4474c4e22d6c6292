#include "Models/TolvoRuntime.h"

#include <gtest/gtest.h>

namespace tolvo {
namespace {

struct StatusRow {
    ClickerStatus status;
    const char* raw;
    const char* headline;
    const char* accent;
};

TEST(ClickerStatus, TextsAndColourNames) {
    const StatusRow rows[] = {
        {ClickerStatus::idle, "idle", "Ready", "statusIdle"},
        {ClickerStatus::arming, "arming", "Armed", "statusArming"},
        {ClickerStatus::delayed, "delayed", "Delayed Start", "statusDelayed"},
        {ClickerStatus::running, "running", "Running", "statusRunning"},
        {ClickerStatus::paused, "paused", "Paused", "statusPaused"},
        {ClickerStatus::completed, "completed", "Completed", "statusCompleted"},
        {ClickerStatus::error, "error", "Error", "statusError"},
    };
    for (const StatusRow& row : rows) {
        EXPECT_EQ(rawValue(row.status), row.raw);
        EXPECT_EQ(headline(row.status), row.headline);
        EXPECT_EQ(accentColorName(row.status), row.accent);
    }
}

struct MessageCase {
    const char* name;
    TolvoRuntime runtime;
    const char* message;
};

TolvoRuntime state(ClickerStatus status, std::int64_t completed = 0,
                   std::optional<std::int64_t> remaining = std::nullopt,
                   std::optional<double> countdown = std::nullopt, bool waiting = false,
                   std::optional<std::string> error = std::nullopt) {
    TolvoRuntime runtime;
    runtime.status = status;
    runtime.clicksCompleted = completed;
    runtime.clicksRemaining = remaining;
    runtime.countdownRemaining = countdown;
    runtime.stationaryWaitActive = waiting;
    runtime.errorMessage = std::move(error);
    return runtime;
}

class RuntimeMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(RuntimeMessage, ReadsAsShown) {
    EXPECT_EQ(GetParam().runtime.message(), GetParam().message);
}

using S = ClickerStatus;

const MessageCase messageCases[] = {
    {"Initial", TolvoRuntime::initial(), "Clicking is stopped"},
    {"IdleAfterRun", state(S::idle, 40, 60), "Clicking is stopped"},
    {"Arming", state(S::arming), "Preparing to start"},
    {"CountdownThree", state(S::delayed, 0, 100, 3.0), "Starting in 3 seconds"},
    {"CountdownTwoPointThree", state(S::delayed, 0, 100, 2.3), "Starting in 3 seconds"},
    {"CountdownOne", state(S::delayed, 0, 100, 1.0), "Starting in 1 second"},
    {"CountdownPointFour", state(S::delayed, 0, 100, 0.4), "Starting in 1 second"},
    {"CountdownZero", state(S::delayed, 0, 100, 0.0), "Starting in 0 seconds"},
    {"CountdownFullHour", state(S::delayed, 0, 100, 3600.0), "Starting in 3600 seconds"},
    {"NoCountdown", state(S::delayed), "Delayed start active"},
    {"StillnessWait", state(S::running, 5, 95, std::nullopt, true),
     "Waiting for mouse to remain still"},
    {"StillnessWaitManual", state(S::running, 5, std::nullopt, std::nullopt, true),
     "Waiting for mouse to remain still"},
    {"ManualZero", state(S::running, 0), "0 clicks completed"},
    {"ManualOne", state(S::running, 1), "1 click completed"},
    {"ManualTwo", state(S::running, 2), "2 clicks completed"},
    {"ManualMany", state(S::running, 12345678), "12345678 clicks completed"},
    {"CountedStart", state(S::running, 0, 100), "0 / 100 clicks completed"},
    {"CountedLast", state(S::running, 99, 1), "99 / 100 clicks completed"},
    {"CountedSingle", state(S::running, 0, 1), "0 / 1 clicks completed"},
    {"Paused", state(S::paused), "Paused \u2014 press Start to resume"},
    {"CompletedOne", state(S::completed, 1, 0), "Completed \u2014 reached 1 click"},
    {"CompletedMany", state(S::completed, 500, 0), "Completed \u2014 reached 500 clicks"},
    {"ErrorWithout", state(S::error), "Unknown error"},
    {"ErrorWith",
     state(S::error, 0, std::nullopt, std::nullopt, false,
           "Enter the number of clicks before stopping."),
     "Enter the number of clicks before stopping."},
};

INSTANTIATE_TEST_SUITE_P(Lines, RuntimeMessage, testing::ValuesIn(messageCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TolvoRuntime, InitialIsAllDefaults) {
    const TolvoRuntime& initial = TolvoRuntime::initial();
    EXPECT_EQ(initial, TolvoRuntime{});
    EXPECT_EQ(headline(initial.status), "Ready");
    EXPECT_FALSE(initial.clicksRemaining || initial.startedAt || initial.nextClickAt ||
                 initial.countdownRemaining || initial.errorMessage);
    EXPECT_FALSE(initial.stationaryWaitActive);
}

} // namespace
} // namespace tolvo
