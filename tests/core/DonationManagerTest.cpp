#include "Services/DonationManager.h"

#include "FakeWorkspace.h"
#include "InMemoryUserDefaults.h"
#include "Platform/Foundation/UserDefaults.h"
#include "VirtualMainActor.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

constexpr const char* firstLaunchKey = "donation.firstLaunchAt";
constexpr const char* nextReminderKey = "donation.nextReminderAt";
constexpr const char* remindersShownKey = "donation.remindersShown";
constexpr const char* donatedKey = "donation.donated";

using Keys = std::vector<std::string>;
using Saves = std::vector<Keys>;

class DonationManagerTest : public ::testing::Test {
protected:
    DonationManager& start() {
        manager = std::make_unique<DonationManager>(defaults, actor, workspace);
        return *manager;
    }
    // The delay between now and the stored due date.
    std::chrono::nanoseconds dueIn() const {
        return *defaults.date(nextReminderKey) - actor.wallNow();
    }
    std::int64_t count() const { return *defaults.integer(remindersShownKey); }
    // Starts the defaults afresh with these values.
    void seed(std::initializer_list<std::pair<const char*, DefaultsValue>> entries) {
        defaults = InMemoryUserDefaults{};
        for (const auto& [key, value] : entries)
            defaults.set(key, value);
    }
    // Lets the next check timer fire, wherever on its 60 s grid it is.
    void advanceToNextCheck() {
        const auto pastTicks = actor.elapsed() / 60s;
        actor.advance((pastTicks + 1) * 60s - actor.elapsed());
    }

    VirtualMainActor actor;
    InMemoryUserDefaults defaults;
    FakeWorkspace workspace;
    std::unique_ptr<DonationManager> manager;
};

TEST_F(DonationManagerTest, FirstLaunchStoresTheScheduleAndPromptsAtTheFirstCheck) {
    const Date launch = actor.wallNow();
    auto& donations = start();

    EXPECT_EQ(defaults.date(firstLaunchKey), launch);
    EXPECT_EQ(defaults.date(nextReminderKey), launch + 60s);
    EXPECT_EQ(defaults.integer(remindersShownKey), 0);
    EXPECT_FALSE(defaults.value(donatedKey));
    EXPECT_FALSE(donations.isPromptVisible.get());
    EXPECT_FALSE(donations.hasDonated());
    // One save: a program killed during the first launch leaves the whole schedule or none.
    EXPECT_EQ(defaults.saves(), (Saves{{firstLaunchKey, nextReminderKey, remindersShownKey}}));

    actor.advance(59s);
    EXPECT_FALSE(donations.isPromptVisible.get());
    actor.advance(1s);
    EXPECT_TRUE(donations.isPromptVisible.get());
}

TEST_F(DonationManagerTest, ADueDateAtOrBeforeNowShowsThePromptRightAfterConstruction) {
    for (const auto offset : {-1h, 0h}) {
        seed({{firstLaunchKey, actor.wallNow() - 2h},
              {nextReminderKey, actor.wallNow() + offset},
              {remindersShownKey, std::int64_t{3}}});
        EXPECT_TRUE(start().isPromptVisible.get()) << offset.count();
        // A later launch neither restarts the schedule nor touches it.
        EXPECT_EQ(defaults.date(nextReminderKey), actor.wallNow() + offset);
        EXPECT_EQ(count(), 3);
    }
}

TEST_F(DonationManagerTest, EachSnoozeStretchesTheDelayAlongTheLadder) {
    auto& donations = start();
    const std::vector<std::chrono::seconds> ladder{60s,  60s,   300s,  300s, 300s,
                                                   600s, 1800s, 1800s, 1800s};
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        advanceToNextCheck();
        while (!donations.isPromptVisible.get())
            advanceToNextCheck();
        const auto shownAt = actor.elapsed();

        donations.snooze();

        EXPECT_FALSE(donations.isPromptVisible.get());
        EXPECT_EQ(defaults.saves().back(), (Keys{remindersShownKey, nextReminderKey}));
        EXPECT_EQ(count(), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(dueIn(), ladder[i]) << "snooze " << i + 1;
        // Not before the due date, and at the first check once it has passed.
        actor.advance(ladder[i] - 1s);
        EXPECT_FALSE(donations.isPromptVisible.get()) << "snooze " << i + 1;
        advanceToNextCheck();
        EXPECT_TRUE(donations.isPromptVisible.get()) << "snooze " << i + 1;
        EXPECT_LE(actor.elapsed() - shownAt, ladder[i] + 60s);
    }
}

TEST_F(DonationManagerTest, AlreadyDonatedWaitsHalfAnHourAndKeepsRemindingAfterLaterSnoozes) {
    auto& donations = start();
    actor.advance(60s);
    ASSERT_TRUE(donations.isPromptVisible.get());

    const std::size_t saves = defaults.saves().size();
    donations.acknowledgeAlreadyDonated();

    EXPECT_EQ(defaults.saves().size(), saves + 1);
    EXPECT_EQ(defaults.saves().back(), (Keys{remindersShownKey, nextReminderKey}));
    EXPECT_FALSE(donations.isPromptVisible.get());
    EXPECT_FALSE(donations.hasDonated());
    EXPECT_EQ(count(), 7);
    EXPECT_EQ(dueIn(), 1800s);
    actor.advance(1799s);
    EXPECT_FALSE(donations.isPromptVisible.get());
    actor.advance(1s);
    EXPECT_TRUE(donations.isPromptVisible.get());

    for (std::int64_t expected = 8; expected <= 10; ++expected) {
        donations.snooze();
        EXPECT_EQ(count(), expected);
        EXPECT_EQ(dueIn(), 1800s);
        actor.advance(1800s);
        EXPECT_TRUE(donations.isPromptVisible.get());
    }
}

TEST_F(DonationManagerTest, CompletedDonationEndsTheRemindersForGoodAlsoAfterARestart) {
    auto& donations = start();
    actor.advance(60s);
    ASSERT_TRUE(donations.isPromptVisible.get());

    donations.markDonated();

    EXPECT_FALSE(donations.isPromptVisible.get());
    EXPECT_TRUE(donations.hasDonated());
    EXPECT_EQ(defaults.boolean(donatedKey), true);
    EXPECT_FALSE(defaults.value(nextReminderKey));
    actor.advance(2h);
    donations.evaluate();
    EXPECT_FALSE(donations.isPromptVisible.get());

    const auto writes = defaults.writeCount();
    manager.reset();
    auto& restarted = start();
    actor.advance(2h);
    restarted.evaluate();
    EXPECT_FALSE(restarted.isPromptVisible.get());
    EXPECT_TRUE(restarted.hasDonated());
    EXPECT_EQ(defaults.writeCount(), writes);
}

// The sheet follows the flag: while the reminder is due every check assigns it again, and an
// answer assigns it once, each after the change notification.
TEST_F(DonationManagerTest, EveryEvaluationOfADueReminderPublishesTheFlagAgain) {
    seed({{firstLaunchKey, actor.wallNow()}, {nextReminderKey, actor.wallNow()}});
    auto& donations = start();
    std::vector<std::string> log;
    auto notified = donations.objectWillChange.subscribe([&] { log.emplace_back("will change"); });
    auto received = donations.isPromptVisible.sink(
        [&](const bool& visible) { log.emplace_back(visible ? "true" : "false"); });

    actor.advance(2min);
    donations.evaluate();
    donations.snooze();
    actor.advance(30s);
    donations.evaluate();

    EXPECT_EQ(log, (std::vector<std::string>{"true", "will change", "true", "will change", "true",
                                             "will change", "true", "will change", "false"}));
}

TEST_F(DonationManagerTest, TheDonatedFlagOutweighsADueDate) {
    seed({{firstLaunchKey, actor.wallNow() - 2h},
          {nextReminderKey, actor.wallNow() - 1h},
          {donatedKey, true}});
    auto& donations = start();
    actor.advance(5min);
    EXPECT_FALSE(donations.isPromptVisible.get());
}

TEST_F(DonationManagerTest, DismissingWithoutAnAnswerBringsThePromptBackAtTheNextCheck) {
    auto& donations = start();
    actor.advance(60s);
    ASSERT_TRUE(donations.isPromptVisible.get());
    const auto writes = defaults.writeCount();

    for (int tick = 2; tick <= 4; ++tick) {
        actor.advance(1s);
        donations.isPromptVisible.set(false);
        actor.advance(58s);
        EXPECT_FALSE(donations.isPromptVisible.get());
        actor.advance(1s);
        EXPECT_TRUE(donations.isPromptVisible.get()) << "tick " << tick;
    }
    EXPECT_EQ(defaults.writeCount(), writes);
}

TEST_F(DonationManagerTest, OpeningTheLinkChangesNothingButTheBrowser) {
    auto& donations = start();
    actor.advance(60s);
    const auto writes = defaults.writeCount();
    workspace.opens = false;

    donations.openDonationLink();
    donations.openDonationLink();

    EXPECT_EQ(workspace.openedUrls, (std::vector<std::string>{DonationManager::stripeURL(),
                                                              DonationManager::stripeURL()}));
    EXPECT_EQ(DonationManager::stripeURL().rfind("https://", 0), 0u);
    EXPECT_TRUE(donations.isPromptVisible.get());
    EXPECT_EQ(defaults.writeCount(), writes);
}

TEST_F(DonationManagerTest, AStartedScheduleWithoutADueDateNeverPrompts) {
    seed({{firstLaunchKey, actor.wallNow() - 1h}});
    const auto writes = defaults.writeCount();
    auto& donations = start();
    actor.advance(3h);
    EXPECT_FALSE(donations.isPromptVisible.get());
    EXPECT_EQ(defaults.writeCount(), writes);
}

TEST_F(DonationManagerTest, AnyValueUnderTheFirstLaunchKeyCountsAsAStartedSchedule) {
    seed({{firstLaunchKey, std::string("yesterday")}});
    const auto writes = defaults.writeCount();
    start();
    EXPECT_EQ(defaults.writeCount(), writes);
    EXPECT_FALSE(defaults.contains(nextReminderKey));
}

TEST_F(DonationManagerTest, TheCheckTimerStopsWithTheManager) {
    start();
    EXPECT_EQ(actor.pendingCount(), 1u);
    manager.reset();
    EXPECT_EQ(actor.pendingCount(), 0u);
}

TEST_F(DonationManagerTest, ACheckThatFiresAsTheManagerGoesAwayDoesNothing) {
    seed({{firstLaunchKey, actor.wallNow()}, {nextReminderKey, actor.wallNow()}});
    start();
    // Queued behind the check at 60 s, ahead of the evaluation that the check posts.
    actor.runAfter(60s, [this] { manager.reset(); });
    actor.advance(2min);
    EXPECT_EQ(manager, nullptr);
    EXPECT_EQ(actor.pendingCount(), 0u);
}

TEST_F(DonationManagerTest, ChecksKeepTheirGridAndSkipWhatABusyMainThreadMissed) {
    seed({{firstLaunchKey, actor.wallNow()}, {nextReminderKey, actor.wallNow()}});
    auto& donations = start();
    donations.isPromptVisible.set(false);
    actor.block(150s);
    actor.runUntilIdle();
    EXPECT_TRUE(donations.isPromptVisible.get());
    EXPECT_EQ(actor.pendingCount(), 1u);

    donations.isPromptVisible.set(false);
    actor.advance(29s);
    EXPECT_FALSE(donations.isPromptVisible.get());
    actor.advance(1s);
    EXPECT_TRUE(donations.isPromptVisible.get());
}

// Values of the wrong kind read as absent: no due date, a count of 0, not donated.
TEST_F(DonationManagerTest, ValuesOfAnotherKindReadAsAbsent) {
    const std::vector<DefaultsValue> notADate{std::string("2020-01-01"), std::int64_t{0}, 0.0, true,
                                              Data{}};
    for (const auto& value : notADate) {
        seed({{firstLaunchKey, actor.wallNow() - 1h}, {nextReminderKey, value}});
        auto& donations = start();
        actor.advance(5min);
        EXPECT_FALSE(donations.isPromptVisible.get()) << value.index();
    }

    seed({{firstLaunchKey, actor.wallNow() - 1h},
          {nextReminderKey, actor.wallNow() - 1s},
          {remindersShownKey, 4.0},
          {donatedKey, std::string("true")}});
    auto& donations = start();
    EXPECT_TRUE(donations.isPromptVisible.get());
    EXPECT_FALSE(donations.hasDonated());
    donations.snooze();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(dueIn(), 60s);
}

struct StoredCountCase {
    std::int64_t stored;
    std::int64_t next;
    std::chrono::seconds delay;
};

class DonationStoredCount : public DonationManagerTest,
                            public ::testing::WithParamInterface<StoredCountCase> {};

TEST_P(DonationStoredCount, SnoozeRaisesTheStoredCountAndDelaysByIt) {
    seed({{firstLaunchKey, actor.wallNow() - 1h},
          {nextReminderKey, actor.wallNow() - 1s},
          {remindersShownKey, GetParam().stored}});
    auto& donations = start();
    donations.snooze();
    EXPECT_EQ(count(), GetParam().next);
    EXPECT_EQ(dueIn(), GetParam().delay);
}

constexpr auto minCount = std::numeric_limits<std::int64_t>::min();
constexpr auto maxCount = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Counts, DonationStoredCount,
    ::testing::Values(StoredCountCase{-1, 0, 60s}, StoredCountCase{-2, -1, 1800s},
                      StoredCountCase{minCount, minCount + 1, 1800s}, StoredCountCase{1, 2, 60s},
                      StoredCountCase{2, 3, 300s}, StoredCountCase{5, 6, 600s},
                      StoredCountCase{6, 7, 1800s}, StoredCountCase{maxCount - 1, maxCount, 1800s},
                      // The largest count cannot be raised: it stays, with the longest delay.
                      StoredCountCase{maxCount, maxCount, 1800s}));

} // namespace
} // namespace tolvo
