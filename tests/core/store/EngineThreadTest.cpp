#include "FakeMouseEventServices.h"
#include "Platform/Tasks/SerialQueue.h"
#include "State/TolvoStore.h"
#include "StoreHarness.h"
#include "VirtualMainActor.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

// The real engine queue: every press and release is posted on its worker thread, each click's
// press right before its release, in the order the loop handed them over.
TEST(EngineQueueThread, PostsEachPressThenReleaseOnTheWorkerThreadInOrder) {
    StoreHarness h;
    h.makeStore(std::make_unique<SerialQueue>("tolvo.engine"));
    VirtualMainActor& actor = h.actor;
    FakeMouseEventServices& mouseEvents = h.mouseEvents;
    std::shared_ptr<TolvoStore>& store = h.store;

    const std::vector<MouseButton> buttons{MouseButton::left, MouseButton::right,
                                           MouseButton::middle};
    for (const MouseButton button : buttons) {
        TolvoConfig config;
        config.mouseButton = button;
        config.clickIntervalSeconds = 0.01;
        config.maxClicks = 50;
        store->config().set(config);
        store->start();
        actor.advance(1s);
        ASSERT_EQ(store->runtime()->status, ClickerStatus::completed);
    }
    // Releasing the store waits for the clicks already queued.
    store.reset();

    const auto posted = mouseEvents.posted();
    ASSERT_EQ(posted.size(), 300u);
    const std::thread::id worker = posted.front().thread;
    EXPECT_NE(worker, std::this_thread::get_id());
    const std::vector<std::pair<MouseEventType, MouseEventType>> pairs{
        {MouseEventType::leftMouseDown, MouseEventType::leftMouseUp},
        {MouseEventType::rightMouseDown, MouseEventType::rightMouseUp},
        {MouseEventType::otherMouseDown, MouseEventType::otherMouseUp}};
    for (std::size_t i = 0; i < posted.size(); i += 2) {
        const auto& expected = pairs[i / 100];
        EXPECT_EQ(posted[i].event.type, expected.first) << i;
        EXPECT_EQ(posted[i + 1].event.type, expected.second) << i;
        EXPECT_EQ(posted[i].thread, worker);
        EXPECT_EQ(posted[i + 1].thread, worker);
    }
}

} // namespace
} // namespace tolvo
