#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/ObjectWillChange.h"
#include "Platform/Reactive/Published.h"
#include "VirtualMainActor.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

struct Pair {
    int a = 0;
    std::string b;
    friend bool operator==(const Pair&, const Pair&) = default;
};

class PublishedTest : public ::testing::Test {
protected:
    ObjectWillChange owner;
    Published<Pair> value{owner, Pair{1, "one"}};
    std::vector<std::string> log;
    Cancellable ownerToken = owner.subscribe([this] { log.push_back("will-change"); });

    Cancellable record(const std::string& name) {
        return value.sink(
            [this, name](const Pair& p) { log.push_back(name + ":" + std::to_string(p.a) + p.b); });
    }
};

TEST_F(PublishedTest, ANewSubscriberGetsTheCurrentValueAtOnceWithoutANotification) {
    const auto token = record("s");
    EXPECT_EQ(log, (std::vector<std::string>{"s:1one"}));
}

TEST_F(PublishedTest, EachAssignmentNotifiesTheOwnerOnceThenDeliversToEverySubscriber) {
    const auto first = record("s1");
    const auto second = record("s2");
    log.clear();

    value.set(Pair{2, "two"});
    value.set(&Pair::a, 3);
    value.mutate([](Pair& p) {
        p.a = 4;
        p.b = "four";
    });

    EXPECT_EQ(log, (std::vector<std::string>{"will-change", "s1:2two", "s2:2two", "will-change",
                                             "s1:3two", "s2:3two", "will-change", "s1:4four",
                                             "s2:4four"}));
    EXPECT_EQ(value.get(), (Pair{4, "four"}));
}

TEST_F(PublishedTest, AnAssignmentOfTheSameValueIsStillAChange) {
    const auto token = record("s");
    value.set(&Pair::a, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"s:1one", "will-change", "s:1one"}));
}

TEST_F(PublishedTest, ATokenEndsItsSubscriptionWhenDestroyedAndCanBeMoved) {
    Cancellable kept;
    {
        auto token = record("s");
        kept = std::move(token);
    }
    value.set(&Pair::a, 2);
    kept = Cancellable();
    value.set(&Pair::a, 3);
    ownerToken.cancel();
    value.set(&Pair::a, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"s:1one", "will-change", "s:2one", "will-change"}));
}

TEST_F(PublishedTest, ASubscriberMayCancelAnotherDuringDelivery) {
    Cancellable second;
    const auto first = value.sink([&](const Pair& p) {
        if (p.a == 2)
            second.cancel();
    });
    second = record("s2");
    log.clear();
    value.set(&Pair::a, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"will-change"}));
}

TEST(PublishedLifetime, TokensAndPublishersMayOutliveTheProperty) {
    ObjectWillChange owner;
    Cancellable token;
    std::optional<Publisher<int>> publisher;
    {
        Published<int> value(owner, 1);
        token = value.sink([](int) {});
        publisher = value.publisher();
    }
    int received = 0;
    const auto late = publisher->sink([&](int) { ++received; });
    token.cancel();
    EXPECT_EQ(received, 0);
}

class OperatorTest : public ::testing::Test {
protected:
    VirtualMainActor actor;
    ObjectWillChange owner;
    Published<int> value{owner, 0};
    std::vector<std::string> received;

    auto recorder() {
        return [this](const auto& v) {
            received.push_back(std::to_string(v) + "@" + std::to_string(actor.elapsed() / 1ms) +
                               "ms");
        };
    }
};

TEST_F(OperatorTest, MapAndRemoveDuplicatesPassOnOnlyChangedResults) {
    const auto token =
        value.publisher().map([](int v) { return v / 10; }).removeDuplicates().sink(recorder());
    for (const int v : {1, 5, 12, 19, 3, 30, 30})
        value.set(v);
    EXPECT_EQ(received, (std::vector<std::string>{"0@0ms", "1@0ms", "0@0ms", "3@0ms"}));
}

TEST_F(OperatorTest, DebouncePassesOnTheLastValueOnceTheDelayGoesByWithoutANewerOne) {
    const auto token = value.publisher().debounce(250ms, actor).sink(recorder());
    EXPECT_TRUE(received.empty());
    actor.advance(100ms);
    value.set(1);
    actor.advance(249ms);
    value.set(2);
    actor.advance(249ms);
    EXPECT_TRUE(received.empty());
    actor.advance(1ms);
    EXPECT_EQ(received, (std::vector<std::string>{"2@599ms"}));
    value.set(3);
    actor.advance(1s);
    EXPECT_EQ(received, (std::vector<std::string>{"2@599ms", "3@849ms"}));
}

TEST_F(OperatorTest, TheSubscriberGetsTheCurrentValueAfterTheDelay) {
    const auto token = value.publisher().debounce(250ms, actor).sink(recorder());
    actor.advance(1s);
    EXPECT_EQ(received, (std::vector<std::string>{"0@250ms"}));
}

TEST_F(OperatorTest, CancellingDropsAValueWaitingInTheDebounce) {
    auto token = value.publisher().debounce(250ms, actor).sink(recorder());
    value.set(1);
    token.cancel();
    EXPECT_EQ(actor.pendingCount(), 0u);
    actor.advance(1s);
    EXPECT_TRUE(received.empty());
}

} // namespace
} // namespace tolvo
