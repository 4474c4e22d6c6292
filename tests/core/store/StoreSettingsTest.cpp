#include "Models/Preset.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::chrono_literals;

namespace tolvo {
namespace {

HotkeyCombo controlOptionC() {
    // Control and option held, the C key.
    return HotkeyCombo{ModifierFlag::control | ModifierFlag::option, 8, "⌃⌥C"};
}

HotkeyCombo commandShiftK() {
    return HotkeyCombo{ModifierFlag::command | ModifierFlag::shift, 40, "⇧⌘K"};
}

class StoreSettingsTest : public StoreFixture {
protected:
    // Stores a configuration as an earlier session would have, then starts afresh.
    void storeBeforeStartUp(const TolvoConfig& config) {
        presetStore.saveConfig(config);
        defaults.clearSetCounts();
    }
    int configWrites() const { return defaults.setCount("tolvo.config"); }
    int presetWrites() const { return defaults.setCount("tolvo.presets"); }
    int registrations() const { return static_cast<int>(hotkeyService.requested.size()); }
    TolvoConfig storedConfig() const { return presetStore.loadConfig(); }
    TolvoConfig withHotkey(std::optional<HotkeyCombo> combo) const {
        TolvoConfig config = store->config().get();
        config.hotkey = std::move(combo);
        return config;
    }
};

TEST_F(StoreSettingsTest, StartUpWithNothingStoredWritesTheDefaultsBack250MsLater) {
    makeStore();
    EXPECT_EQ(store->config().get(), TolvoConfig::defaultConfig());
    EXPECT_TRUE(store->presets()->empty());
    actor.advance(249ms);
    EXPECT_EQ(configWrites(), 0);
    actor.advance(1ms);
    EXPECT_EQ(configWrites(), 1);
    EXPECT_EQ(storedConfig(), TolvoConfig::defaultConfig());
}

TEST_F(StoreSettingsTest, ABurstOfEditsIsSavedOnce250MsAfterTheLastWithTheLastValue) {
    makeStore();
    actor.advance(1s);
    defaults.clearSetCounts();
    for (int i = 1; i <= 5; ++i) {
        store->config().set(&TolvoConfig::clickIntervalSeconds, static_cast<double>(i));
        actor.advance(100ms);
    }
    actor.advance(149ms);
    EXPECT_EQ(configWrites(), 0);
    actor.advance(1ms);
    EXPECT_EQ(configWrites(), 1);
    EXPECT_EQ(storedConfig().clickIntervalSeconds, 5.0);
    actor.advance(10s);
    EXPECT_EQ(configWrites(), 1);
}

TEST_F(StoreSettingsTest, AStoredShortcutIsRegisteredRightAfterStartUp) {
    auto config = TolvoConfig::defaultConfig();
    config.hotkey = controlOptionC();
    storeBeforeStartUp(config);
    makeStore();
    EXPECT_EQ(registrations(), 0) << "registration happens in a later turn";
    actor.runUntilIdle();
    ASSERT_EQ(registrations(), 1);
    EXPECT_EQ(hotkeyService.requested.front().keyCode, 8u);
    EXPECT_EQ(hotkeyService.requested.front().modifiers, controlOptionC().carbonModifiers());
}

TEST_F(StoreSettingsTest, WithNoStoredShortcutStartUpRemovesAnyRegisteredOne) {
    hotkey.registerHotkey(commandShiftK(), [] {});
    ASSERT_EQ(hotkeyService.hotKeys.size(), 1u);
    makeStore();
    actor.runUntilIdle();
    EXPECT_TRUE(hotkeyService.hotKeys.empty());
    EXPECT_TRUE(hotkeyService.handlers.empty());
}

TEST_F(StoreSettingsTest, OnlyADifferentShortcutIsRegisteredAgain) {
    auto config = TolvoConfig::defaultConfig();
    config.hotkey = controlOptionC();
    storeBeforeStartUp(config);
    makeStore();
    actor.runUntilIdle();
    ASSERT_EQ(registrations(), 1);

    store->config().set(withHotkey(controlOptionC()));
    store->config().set(&TolvoConfig::clickIntervalSeconds, 2.0);
    actor.runUntilIdle();
    EXPECT_EQ(registrations(), 1);

    store->config().set(withHotkey(commandShiftK()));
    actor.runUntilIdle();
    EXPECT_EQ(registrations(), 2);

    store->config().set(withHotkey(std::nullopt));
    EXPECT_EQ(hotkeyService.hotKeys.size(), 1u);
    actor.runUntilIdle();
    EXPECT_TRUE(hotkeyService.hotKeys.empty()) << "cleared in the next turn";
}

TEST_F(StoreSettingsTest, PressingTheShortcutTogglesTheRun) {
    auto config = runConfig(1.0, std::nullopt);
    config.hotkey = controlOptionC();
    storeBeforeStartUp(config);
    makeStore();
    actor.runUntilIdle();

    hotkeyService.press(hotkeyService.requested.back().id);
    actor.runUntilIdle();
    EXPECT_EQ(runtime().status, ClickerStatus::running);
    hotkeyService.press(hotkeyService.requested.back().id);
    actor.runUntilIdle();
    EXPECT_EQ(runtime().status, ClickerStatus::idle);
}

TEST_F(StoreSettingsTest, ApplyingAPresetKeepsTheShortcutAndDoesNotRegisterAgain) {
    auto config = TolvoConfig::defaultConfig();
    config.hotkey = controlOptionC();
    storeBeforeStartUp(config);
    makeStore();
    actor.runUntilIdle();
    const Preset& builtIn = Preset::builtIns().back();
    countNotifications();

    store->apply(builtIn);
    EXPECT_EQ(notifications, 1);
    TolvoConfig expected = builtIn.config;
    expected.hotkey = controlOptionC();
    EXPECT_EQ(store->config().get(), expected);
    actor.advance(1s);
    EXPECT_EQ(registrations(), 1);
    EXPECT_EQ(storedConfig(), expected);
}

TEST_F(StoreSettingsTest, ResetKeepsTheShortcutAndThePresets) {
    makeStore();
    auto edited = withHotkey(commandShiftK());
    edited.clickIntervalSeconds = 42.0;
    edited.playClickSound = true;
    store->config().set(edited);
    store->saveCurrentAsPreset("Mine");
    const auto presets = store->presets().get();

    store->resetToDefaults();
    auto expected = TolvoConfig::defaultConfig();
    expected.hotkey = commandShiftK();
    EXPECT_EQ(store->config().get(), expected);
    EXPECT_EQ(store->presets().get(), presets);
}

TEST_F(StoreSettingsTest, SavingAPresetAppendsExactlyThatNameAndStoresTheListAtOnce) {
    makeStore();
    store->config().set(withHotkey(commandShiftK()));
    store->saveCurrentAsPreset("Fast");
    store->saveCurrentAsPreset("");
    store->saveCurrentAsPreset("Fast");
    EXPECT_EQ(presetWrites(), 3);

    const auto& presets = store->presets().get();
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].name, "Fast");
    EXPECT_EQ(presets[1].name, "");
    EXPECT_EQ(presets[2].name, "Fast");
    EXPECT_NE(presets[0].id, presets[2].id);
    EXPECT_EQ(presets[0].config, store->config().get()) << "shortcut included";
    EXPECT_EQ(presets[0].createdAt, actor.wallNow());
    EXPECT_EQ(presetStore.loadPresets(), presets);
    EXPECT_EQ(store->allPresets().size(), Preset::builtIns().size() + 3);
}

TEST_F(StoreSettingsTest, DeletingRemovesByIdAndStoresTheListEvenWhenNothingMatched) {
    makeStore();
    store->saveCurrentAsPreset("A");
    store->saveCurrentAsPreset("B");
    const Preset first = store->presets()->front();
    defaults.clearSetCounts();

    store->deletePreset(first);
    ASSERT_EQ(store->presets()->size(), 1u);
    EXPECT_EQ(store->presets()->front().name, "B");
    EXPECT_EQ(presetWrites(), 1);

    countNotifications();
    store->deletePreset(Preset::builtIns().front());
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store->presets()->size(), 1u);
    EXPECT_EQ(presetWrites(), 2);
}

TEST_F(StoreSettingsTest, ExportedDataImportsBackToTheSameConfiguration) {
    makeStore();
    auto config = withHotkey(controlOptionC());
    config.clickIntervalSeconds = 0.25;
    config.mouseButton = MouseButton::middle;
    store->config().set(config);
    const auto data = store->exportConfigData();
    ASSERT_TRUE(data.has_value());

    store->resetToDefaults();
    EXPECT_TRUE(store->importConfig(*data));
    EXPECT_EQ(store->config().get(), config);
}

TEST_F(StoreSettingsTest, DataThatIsNoConfigurationLeavesItUnchanged) {
    makeStore();
    const auto before = store->config().get();
    for (const std::string& text : {std::string("not json"), std::string("{}"), std::string("[1]"),
                                    std::string(R"({"mouseButton": "thumb"})")}) {
        countNotifications();
        EXPECT_FALSE(store->importConfig(Data(text.begin(), text.end()))) << text;
        EXPECT_EQ(notifications, 0);
        EXPECT_EQ(store->config().get(), before);
    }
}

TEST_F(StoreSettingsTest, AnImportIsTakenAsItIsAndStartRefusesItsBrokenLimits) {
    makeStore();
    store->config().set(withHotkey(commandShiftK()));
    actor.runUntilIdle();
    auto broken = TolvoConfig::defaultConfig();
    broken.clickIntervalSeconds = 0.0;
    store->config().set(broken);
    const auto data = store->exportConfigData();
    store->config().set(withHotkey(commandShiftK()));
    actor.runUntilIdle();
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(hotkeyService.hotKeys.size(), 1u);

    EXPECT_TRUE(store->importConfig(*data));
    EXPECT_EQ(store->config().get(), broken);
    actor.runUntilIdle();
    EXPECT_TRUE(hotkeyService.hotKeys.empty()) << "a file without a shortcut clears it";
    store->start();
    EXPECT_EQ(runtime().status, ClickerStatus::error);
    EXPECT_EQ(runtime().errorMessage, broken.validationError());
}

class StoreLifetimeTest : public StoreSettingsTest {};

TEST_F(StoreLifetimeTest, ARunningLoopKeepsTheStoreUntilItCompletes) {
    makeStore();
    setConfig(runConfig(1.0, 3));
    store->start();
    actor.runUntilIdle();
    const std::weak_ptr<TolvoStore> watch = store;
    store.reset();
    actor.advance(1500ms);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(engineQueue->submittedAt.size(), 2u);
    actor.advance(1s);
    EXPECT_TRUE(watch.expired());
}

TEST_F(StoreLifetimeTest, ALoopWhoseStoreIsGoneBeforeItsFirstStepEndsAtOnce) {
    makeStore();
    setConfig(runConfig(1.0, 3));
    store->start();
    const std::weak_ptr<TolvoStore> watch = store;
    store.reset();
    EXPECT_TRUE(watch.expired());
    actor.advance(10s);
    EXPECT_TRUE(mouseEvents.posted().empty());
    EXPECT_EQ(actor.pendingCount(), 0u);
}

TEST_F(StoreLifetimeTest, ReleasingTheStoreWritesAPendingSaveAndKeepsTheShortcut) {
    makeStore();
    actor.advance(1s);
    store->config().set(withHotkey(controlOptionC()));
    actor.runUntilIdle();
    defaults.clearSetCounts();
    store->config().set(&TolvoConfig::clickIntervalSeconds, 3.0);
    store->config().set(&TolvoConfig::clickIntervalSeconds, 4.0);
    store.reset();
    EXPECT_EQ(configWrites(), 1);
    EXPECT_EQ(storedConfig().clickIntervalSeconds, 4.0);

    actor.advance(1s);
    EXPECT_EQ(configWrites(), 1) << "the debounce ended with the store";
    EXPECT_EQ(hotkeyService.hotKeys.size(), 1u);
    hotkeyService.press(hotkeyService.requested.back().id);
    actor.runUntilIdle();
    EXPECT_EQ(actor.pendingCount(), 0u);
}

TEST_F(StoreLifetimeTest, ReleasingTheStoreWritesNothingWhenTheSettingsAreSaved) {
    makeStore();
    store->config().set(&TolvoConfig::clickIntervalSeconds, 3.0);
    actor.advance(1s);
    defaults.clearSetCounts();
    store.reset();
    EXPECT_EQ(configWrites(), 0);
}

TEST_F(StoreLifetimeTest, AShortcutPressCanStopALoopWhoseStoreWasReleased) {
    auto config = runConfig(1.0, std::nullopt);
    config.hotkey = controlOptionC();
    storeBeforeStartUp(config);
    makeStore();
    actor.runUntilIdle();
    store->start();
    actor.runUntilIdle();
    const std::weak_ptr<TolvoStore> watch = store;
    store.reset();
    actor.advance(2500ms);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(engineQueue->submittedAt.size(), 3u);

    hotkeyService.press(hotkeyService.requested.back().id);
    actor.runUntilIdle();
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace tolvo
