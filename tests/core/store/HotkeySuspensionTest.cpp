#include "StoreFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

HotkeyCombo controlOptionK() {
    return HotkeyCombo{ModifierFlag::control | ModifierFlag::option, 40, "⌃⌥K"};
}

HotkeyCombo controlOptionJ() {
    return HotkeyCombo{ModifierFlag::control | ModifierFlag::option, 38, "⌃⌥J"};
}

// While the recorder listens the shortcut is not registered at all, so its own press reaches
// the recorder; afterwards the configuration's shortcut, whatever it is by then, is registered
// once.
struct WhileSuspended {
    const char* name;
    std::function<void(TolvoStore&)> edit;
    std::optional<HotkeyCombo> registeredAfter;
};

class HotkeySuspension : public StoreFixture, public ::testing::WithParamInterface<WhileSuspended> {
protected:
    void SetUp() override {
        makeStore();
        store->config().set(&TolvoConfig::hotkey, controlOptionK());
        actor.runUntilIdle();
        ASSERT_EQ(hotkeyService.hotKeys.size(), 1u);
    }
    std::size_t registrations() const { return hotkeyService.requested.size(); }
};

TEST_P(HotkeySuspension, NothingIsGrabbedWhileSuspendedAndTheConfiguredShortcutAfter) {
    store->setHotkeySuspended(true);
    EXPECT_TRUE(hotkeyService.hotKeys.empty());
    const std::size_t before = registrations();

    actor.runUntilIdle();
    EXPECT_TRUE(hotkeyService.hotKeys.empty());

    // The recorder writes and ends in one turn, before the store hears of the change.
    GetParam().edit(*store);
    store->setHotkeySuspended(false);
    actor.runUntilIdle();
    if (const auto expected = GetParam().registeredAfter) {
        ASSERT_EQ(hotkeyService.hotKeys.size(), 1u);
        EXPECT_EQ(hotkeyService.hotKeys.begin()->second.keyCode, expected->keyCode);
        EXPECT_EQ(registrations(), before + 1) << "registered once";
    } else {
        EXPECT_TRUE(hotkeyService.hotKeys.empty());
        EXPECT_EQ(registrations(), before);
    }

    // From then on the shortcut toggles as before.
    if (GetParam().registeredAfter) {
        hotkeyService.press(hotkeyService.requested.back().id);
        actor.runUntilIdle();
        EXPECT_EQ(runtime().status, ClickerStatus::running);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Store, HotkeySuspension,
    ::testing::Values(WhileSuspended{"Cancelled", [](TolvoStore&) {}, controlOptionK()},
                      WhileSuspended{"RecordsTheSameShortcut",
                                     [](TolvoStore& store) {
                                         store.config().set(&TolvoConfig::hotkey, controlOptionK());
                                     },
                                     controlOptionK()},
                      WhileSuspended{"RecordsAnother",
                                     [](TolvoStore& store) {
                                         store.config().set(&TolvoConfig::hotkey, controlOptionJ());
                                     },
                                     controlOptionJ()},
                      WhileSuspended{"ClearedFromTheMenu",
                                     [](TolvoStore& store) {
                                         store.config().set(&TolvoConfig::hotkey, std::nullopt);
                                     },
                                     std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StoreFixture, AChangeWhileSuspendedIsRegisteredOnlyOnResuming) {
    makeStore();
    store->config().set(&TolvoConfig::hotkey, controlOptionK());
    actor.runUntilIdle();
    store->setHotkeySuspended(true);
    store->config().set(&TolvoConfig::hotkey, controlOptionJ());
    actor.runUntilIdle();
    EXPECT_TRUE(hotkeyService.hotKeys.empty());
    store->setHotkeySuspended(false);
    ASSERT_EQ(hotkeyService.hotKeys.size(), 1u);
    EXPECT_EQ(hotkeyService.hotKeys.begin()->second.keyCode, controlOptionJ().keyCode);
}

TEST_F(StoreFixture, SuspendingTwiceAndResumingOnceRegistersAgain) {
    makeStore();
    store->config().set(&TolvoConfig::hotkey, controlOptionK());
    actor.runUntilIdle();
    store->setHotkeySuspended(true);
    store->setHotkeySuspended(true);
    EXPECT_TRUE(hotkeyService.hotKeys.empty());
    store->setHotkeySuspended(false);
    EXPECT_EQ(hotkeyService.hotKeys.size(), 1u);
    store->setHotkeySuspended(false);
    EXPECT_EQ(hotkeyService.hotKeys.size(), 1u);
    EXPECT_EQ(hotkeyService.requested.size(), 2u);
}

} // namespace
} // namespace tolvo
