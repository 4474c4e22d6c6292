#include "Services/HotkeyManager.h"

#include "FakeHotkeyService.h"
#include "Models/HotkeyCombo.h"
#include "RecordingLog.h"
#include "VirtualMainActor.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace tolvo {
namespace {

using Calls = std::vector<std::string>;

// "Tolv", first character in the most significant byte.
constexpr std::uint32_t tolvoSignature = 0x546F6C76;

// Control-Option-C.
HotkeyCombo controlOptionC() {
    return HotkeyCombo{ModifierFlag::control | ModifierFlag::option, 8, "\u2303\u2325C"};
}

// Command-Shift-K.
HotkeyCombo commandShiftK() {
    return HotkeyCombo{ModifierFlag::command | ModifierFlag::shift, 40, "\u21e7\u2318K"};
}

class HotkeyManagerTest : public ::testing::Test {
protected:
    void pressOurs() { service.press(EventHotKeyID{tolvoSignature, 1}); }

    VirtualMainActor mainActor;
    FakeHotkeyService service;
    RecordingLog log;
    HotkeyManager manager{service, mainActor, log};
    int firstFired = 0;
    int secondFired = 0;
};

TEST_F(HotkeyManagerTest, RegistersTheComboUnderOurSignatureAfterInstallingTheHandler) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });

    EXPECT_EQ(service.calls, (Calls{"install 1", "register 2"}));
    ASSERT_EQ(service.requested.size(), 1U);
    EXPECT_EQ(service.requested[0].keyCode, 8U);
    EXPECT_EQ(service.requested[0].modifiers, 4096U + 2048U);
    EXPECT_EQ(service.requested[0].id, (EventHotKeyID{tolvoSignature, 1}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HotkeyManagerTest, PressRunsTheActionOnALaterTurnOfTheMainActor) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });

    pressOurs();
    EXPECT_EQ(firstFired, 0);
    mainActor.runUntilIdle();
    EXPECT_EQ(firstFired, 1);

    pressOurs();
    pressOurs();
    mainActor.runUntilIdle();
    EXPECT_EQ(firstFired, 3);
}

TEST_F(HotkeyManagerTest, RegisteringAgainRemovesTheFirstHotKeyAndHandlerBeforeAddingTheSecond) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    manager.registerHotkey(commandShiftK(), [this] { ++secondFired; });

    EXPECT_EQ(service.calls, (Calls{"install 1", "register 2", "unregister 2", "remove 1",
                                    "install 3", "register 4"}));
    EXPECT_EQ(service.handlers.size(), 1U);
    ASSERT_EQ(service.hotKeys.size(), 1U);
    EXPECT_EQ(service.hotKeys.begin()->second.keyCode, 40U);
    EXPECT_EQ(service.hotKeys.begin()->second.modifiers, 256U + 512U);

    pressOurs();
    mainActor.runUntilIdle();
    EXPECT_EQ(firstFired, 0);
    EXPECT_EQ(secondFired, 1);
}

class HotkeyManagerRefusal : public HotkeyManagerTest,
                             public ::testing::WithParamInterface<OSStatus> {};

TEST_P(HotkeyManagerRefusal, IsLoggedWithTheStatusAndLeavesTheHandlerAndAction) {
    service.refuseWith = GetParam();
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });

    EXPECT_EQ(log.lines, Calls{"HotkeyManager: RegisterEventHotKey failed with status " +
                               std::to_string(GetParam())});
    EXPECT_EQ(service.calls,
              (Calls{"install 1", "register refused " + std::to_string(GetParam())}));
    EXPECT_TRUE(service.hotKeys.empty());
    EXPECT_EQ(service.handlers.size(), 1U);

    // The leftover handler still answers, with the action it was given.
    pressOurs();
    mainActor.runUntilIdle();
    EXPECT_EQ(firstFired, 1);
}

INSTANTIATE_TEST_SUITE_P(, HotkeyManagerRefusal, ::testing::Values(-9878, -1, 1, -2147483647 - 1));

TEST_F(HotkeyManagerTest, AfterARefusalUnregisterRemovesOnlyTheLeftoverHandler) {
    service.refuseWith = -9878;
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    service.calls.clear();

    manager.unregister();

    EXPECT_EQ(service.calls, Calls{"remove 1"});
    EXPECT_TRUE(service.handlers.empty());
}

TEST_F(HotkeyManagerTest, AfterARefusalTheNextRegisterRemovesTheLeftoverHandler) {
    service.refuseWith = -9878;
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    service.refuseWith = noErr;
    service.calls.clear();

    manager.registerHotkey(commandShiftK(), [this] { ++secondFired; });

    EXPECT_EQ(service.calls, (Calls{"remove 1", "install 2", "register 3"}));
    EXPECT_EQ(service.handlers.size(), 1U);
    EXPECT_EQ(service.hotKeys.size(), 1U);
    EXPECT_EQ(log.lines.size(), 1U);
}

TEST_F(HotkeyManagerTest, UnregisterRemovesTheHotKeyThenTheHandler) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    service.calls.clear();

    manager.unregister();

    EXPECT_EQ(service.calls, (Calls{"unregister 2", "remove 1"}));
    EXPECT_TRUE(service.handlers.empty());
    EXPECT_TRUE(service.hotKeys.empty());
}

TEST_F(HotkeyManagerTest, UnregisterWithNothingRegisteredCallsNothing) {
    manager.unregister();
    manager.unregister();
    EXPECT_TRUE(service.calls.empty());
}

TEST_F(HotkeyManagerTest, UnregisterTwiceRemovesOnlyOnce) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    manager.unregister();
    service.calls.clear();
    manager.unregister();
    EXPECT_TRUE(service.calls.empty());
}

struct PressCase {
    const char* name;
    std::optional<EventHotKeyID> id;
    bool fires;
};

class HotkeyManagerPresses : public HotkeyManagerTest,
                             public ::testing::WithParamInterface<PressCase> {};

TEST_P(HotkeyManagerPresses, OnlyOurSignatureFiresButEveryPressIsHandled) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });

    EXPECT_EQ(service.press(GetParam().id), std::vector<OSStatus>{noErr});
    EXPECT_EQ(mainActor.pendingCount(), GetParam().fires ? 1U : 0U);
    mainActor.runUntilIdle();
    EXPECT_EQ(firstFired, GetParam().fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , HotkeyManagerPresses,
    ::testing::Values(PressCase{"Ours", EventHotKeyID{tolvoSignature, 1}, true},
                      PressCase{"OursWithAnotherNumber", EventHotKeyID{tolvoSignature, 7}, true},
                      PressCase{"AnotherSignature", EventHotKeyID{0x4F746872, 1}, false},
                      PressCase{"ByteOrderReversed", EventHotKeyID{0x766C6F54, 1}, false},
                      PressCase{"Unreadable", std::nullopt, false}),
    [](const ::testing::TestParamInfo<PressCase>& row) { return row.param.name; });

TEST_F(HotkeyManagerTest, HandlerAnswersHandledWithoutAnEventOrAManager) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    const FakeHotkeyService::Handler handler = service.handlers.at(1);
    const HotKeyPressedEvent event{};

    EXPECT_EQ(handler.proc(nullptr, nullptr, handler.userData), noErr);
    EXPECT_EQ(handler.proc(nullptr, &event, nullptr), noErr);
    EXPECT_EQ(mainActor.pendingCount(), 0U);
}

TEST_F(HotkeyManagerTest, PressHandledJustBeforeUnregisterFindsNoAction) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    pressOurs();
    manager.unregister();

    mainActor.runUntilIdle();
    EXPECT_EQ(firstFired, 0);
}

TEST_F(HotkeyManagerTest, PressRunsTheActionCurrentWhenItsJobRuns) {
    manager.registerHotkey(controlOptionC(), [this] { ++firstFired; });
    pressOurs();
    manager.registerHotkey(commandShiftK(), [this] { ++secondFired; });

    mainActor.runUntilIdle();
    EXPECT_EQ(firstFired, 0);
    EXPECT_EQ(secondFired, 1);
}

TEST_F(HotkeyManagerTest, ActionMayRegisterAnotherShortcut) {
    manager.registerHotkey(controlOptionC(), [this] {
        ++firstFired;
        manager.registerHotkey(commandShiftK(), [this] { ++secondFired; });
    });

    pressOurs();
    mainActor.runUntilIdle();
    pressOurs();
    mainActor.runUntilIdle();

    EXPECT_EQ(firstFired, 1);
    EXPECT_EQ(secondFired, 1);
}

TEST(HotkeyManagerLifetime, ReleasingTheManagerUnregistersAndLeavesPendingPressesHarmless) {
    VirtualMainActor mainActor;
    FakeHotkeyService service;
    RecordingLog log;
    int fired = 0;
    auto manager = std::make_unique<HotkeyManager>(service, mainActor, log);
    manager->registerHotkey(controlOptionC(), [&fired] { ++fired; });
    service.press(EventHotKeyID{tolvoSignature, 1});

    manager.reset();

    EXPECT_EQ(service.calls, (Calls{"install 1", "register 2", "unregister 2", "remove 1"}));
    mainActor.runUntilIdle();
    EXPECT_EQ(fired, 0);
}

TEST(HotkeyManagerShared, IsMadeOnceWithTheApplicationsPortsAndThenAlwaysTheSame) {
    // The shared instance outlives the test, so its ports must too.
    static VirtualMainActor mainActor;
    static FakeHotkeyService service;
    static RecordingLog log;

    EXPECT_THROW(HotkeyManager::shared(), std::logic_error);

    HotkeyManager& made = HotkeyManager::createShared(service, mainActor, log);
    EXPECT_EQ(&HotkeyManager::shared(), &made);
    EXPECT_THROW(HotkeyManager::createShared(service, mainActor, log), std::logic_error);

    int fired = 0;
    HotkeyManager::shared().registerHotkey(controlOptionC(), [&fired] { ++fired; });
    service.press(EventHotKeyID{tolvoSignature, 1});
    mainActor.runUntilIdle();
    HotkeyManager::shared().unregister();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(service.calls, (Calls{"install 1", "register 2", "unregister 2", "remove 1"}));
}

} // namespace
} // namespace tolvo
