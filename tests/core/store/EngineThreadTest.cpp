#include "FakeAccessibilityTrust.h"
#include "FakeHotkeyService.h"
#include "FakeMouseEventServices.h"
#include "FakeMouseLocation.h"
#include "FakeSoundLibrary.h"
#include "FakeWorkspace.h"
#include "Platform/Tasks/SerialQueue.h"
#include "RecordingLog.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"
#include "State/TolvoStore.h"
#include "StoreFixture.h"
#include "VirtualMainActor.h"

#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

// The real engine queue: every press and release is posted on its worker thread, each click's
// press right before its release, in the order the loop handed them over.
TEST(EngineQueueThread, PostsEachPressThenReleaseOnTheWorkerThreadInOrder) {
    VirtualMainActor actor;
    InMemoryUserDefaults defaults;
    PresetStore presetStore(defaults);
    FakeHotkeyService hotkeyService;
    RecordingLog log;
    HotkeyManager hotkey(hotkeyService, actor, log);
    FakeMouseEventServices mouseEvents;
    FakeMouseLocation mouseLocation;
    FakeAccessibilityTrust trust;
    trust.trusted = true;
    FakeWorkspace workspace;
    FakeSoundLibrary sounds;

    auto store = TolvoStore::create({
        .mainActor = actor,
        .presetStore = presetStore,
        .hotkey = hotkey,
        .engineQueue = std::make_unique<SerialQueue>("tolvo.engine"),
        .mouseEvents = mouseEvents,
        .mouseLocation = mouseLocation,
        .accessibilityTrust = trust,
        .workspace = workspace,
        .accessibilitySettingsUrl = "help:synthetic-input",
        .sounds = sounds,
    });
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
