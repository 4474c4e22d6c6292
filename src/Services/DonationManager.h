#pragma once

#include "Platform/Reactive/ObjectWillChange.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Tasks/MainActor.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tolvo {

class UserDefaults;
class Workspace;

// Decides when the donation prompt is due and records the user's answer. The schedule lives in
// the user's defaults so it outlasts the program; a 60 s check re-evaluates it while the manager
// lives. Every call runs on the main actor.
class DonationManager {
public:
    DonationManager(UserDefaults& defaults, MainActor& mainActor, Workspace& workspace);
    ~DonationManager();
    DonationManager(const DonationManager&) = delete;
    DonationManager& operator=(const DonationManager&) = delete;

    // The address of the payment service's donation page, fixed when the program is built.
    static const std::string& stripeURL();

    // Shows the prompt once its due date has come. It never hides it, never moves the date and
    // writes nothing, so a dismissed prompt that is still due returns at the next check.
    void evaluate();
    // "Later": raises the count and moves the due date out by the count's delay.
    void snooze();
    // The longest delay, without ending the reminders: nothing here can check a donation.
    void acknowledgeAlreadyDonated();
    // Ends the reminders for good, also in every later run.
    void markDonated();
    // Opens the payment page; the schedule stays as it is. Answers whether a browser took it.
    bool openDonationLink();
    bool hasDonated() const;

    // Sent before each change of a published value.
    ObjectWillChange objectWillChange;
    // True while the prompt is to be shown. Besides the answers, the sheet's binding writes it:
    // false, when the prompt is dismissed without an answer, which leaves the schedule due.
    Published<bool> isPromptVisible{objectWillChange, false};

private:
    struct Lifetime {
        DonationManager* manager;
    };

    // The delay before the prompt is due again after `count` snoozes.
    static std::chrono::seconds intervalForReminder(std::int64_t count);
    void bootstrapIfNeeded();
    void storeNextReminder(std::int64_t count);
    void startTimer();
    void armCheckTimer();

    UserDefaults& m_defaults;
    MainActor& m_mainActor;
    Workspace& m_workspace;
    std::optional<MainActor::TimerId> m_checkTimer;
    MonotonicTime m_nextCheck{};
    // The check timer holds only a weak reference, so it never keeps the manager alive.
    std::shared_ptr<Lifetime> m_lifetime;
};

} // namespace tolvo
