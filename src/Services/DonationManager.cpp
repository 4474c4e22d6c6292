#include "Services/DonationManager.h"

#include "Platform/Desktop/Workspace.h"
#include "Platform/Foundation/UserDefaults.h"
#include "TolvoDonationConfig.h"

#include <limits>
#include <string_view>
#include <utility>

namespace tolvo {
namespace {

constexpr std::string_view firstLaunchKey = "donation.firstLaunchAt";
constexpr std::string_view nextReminderKey = "donation.nextReminderAt";
constexpr std::string_view remindersShownKey = "donation.remindersShown";
constexpr std::string_view donatedKey = "donation.donated";

constexpr std::chrono::seconds checkInterval{60};

} // namespace

DonationManager::DonationManager(UserDefaults& defaults, MainActor& mainActor, Workspace& workspace)
    : m_defaults(defaults)
    , m_mainActor(mainActor)
    , m_workspace(workspace)
    , m_lifetime(std::make_shared<Lifetime>(Lifetime{this})) {
    bootstrapIfNeeded();
    evaluate();
    startTimer();
}

DonationManager::~DonationManager() {
    if (m_checkTimer)
        m_mainActor.cancel(*m_checkTimer);
}

const std::string& DonationManager::stripeURL() {
    static const std::string url{donationPageAddress};
    return url;
}

std::chrono::seconds DonationManager::intervalForReminder(std::int64_t count) {
    if (count >= 0 && count <= 2)
        return std::chrono::seconds{60};
    if (count >= 3 && count <= 5)
        return std::chrono::seconds{300};
    if (count == 6)
        return std::chrono::seconds{600};
    return std::chrono::seconds{1800};
}

void DonationManager::bootstrapIfNeeded() {
    if (m_defaults.value(firstLaunchKey))
        return;
    const Date now = m_mainActor.wallNow();
    // In one save: a first-launch date stored without its due date would end the reminders
    // before the first one.
    DefaultsEntries schedule;
    schedule.emplace_back(firstLaunchKey, now);
    schedule.emplace_back(nextReminderKey, now + intervalForReminder(0));
    schedule.emplace_back(remindersShownKey, std::int64_t{0});
    m_defaults.setTogether(std::move(schedule));
}

void DonationManager::evaluate() {
    if (hasDonated())
        return;
    const auto due = m_defaults.date(nextReminderKey);
    if (!due)
        return;
    if (m_mainActor.wallNow() >= *due)
        isPromptVisible.set(true);
}

void DonationManager::snooze() {
    const std::int64_t stored = m_defaults.integer(remindersShownKey).value_or(0);
    // The largest count cannot be raised; it keeps the longest delay either way.
    const std::int64_t count =
        stored == std::numeric_limits<std::int64_t>::max() ? stored : stored + 1;
    storeNextReminder(count);
    isPromptVisible.set(false);
}

void DonationManager::acknowledgeAlreadyDonated() {
    storeNextReminder(7);
    isPromptVisible.set(false);
}

// The count and the due date it gives, in one save.
void DonationManager::storeNextReminder(std::int64_t count) {
    DefaultsEntries reminder;
    reminder.emplace_back(remindersShownKey, count);
    reminder.emplace_back(nextReminderKey, m_mainActor.wallNow() + intervalForReminder(count));
    m_defaults.setTogether(std::move(reminder));
}

void DonationManager::markDonated() {
    m_defaults.set(donatedKey, true);
    m_defaults.remove(nextReminderKey);
    isPromptVisible.set(false);
}

bool DonationManager::openDonationLink() {
    // Whether a browser took the address changes nothing in the schedule; the prompt asks.
    return m_workspace.openUrl(stripeURL());
}

bool DonationManager::hasDonated() const {
    return m_defaults.boolean(donatedKey).value_or(false);
}

void DonationManager::startTimer() {
    m_nextCheck = m_mainActor.now() + checkInterval;
    armCheckTimer();
}

// A repeating timer: the next check keeps its place on the 60 s grid, and checks missed while
// the main thread was busy are dropped rather than run in a burst.
void DonationManager::armCheckTimer() {
    const MonotonicTime now = m_mainActor.now();
    while (m_nextCheck <= now)
        m_nextCheck += checkInterval;
    std::weak_ptr<Lifetime> weak = m_lifetime;
    m_checkTimer = m_mainActor.runAfter(m_nextCheck - now, [weak] {
        const auto lifetime = weak.lock();
        if (!lifetime)
            return;
        DonationManager& manager = *lifetime->manager;
        manager.m_checkTimer.reset();
        manager.armCheckTimer();
        // Each tick evaluates in a job of its own; the manager may be gone by then.
        manager.m_mainActor.post([weak] {
            if (const auto alive = weak.lock())
                alive->manager->evaluate();
        });
    });
}

} // namespace tolvo
