#pragma once

#include "Models/HotkeyCombo.h"
#include "Models/Preset.h"
#include "Models/TolvoConfig.h"
#include "Models/TolvoRuntime.h"
#include "Platform/Foundation/Data.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/ObjectWillChange.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Tasks/DispatchQueue.h"
#include "Platform/Tasks/MainActor.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskHandle.h"
#include "Services/ClickEngine.h"
#include "Services/MouseTracker.h"
#include "Services/PermissionChecker.h"
#include "Services/SoundPlayer.h"
#include "State/TolvoStoreDependencies.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvo {

class HotkeyManager;
class PresetStore;

// The one observable object at the centre: the configuration the user edits, the run state
// the window shows, the user's presets and the last known permission, with the operations that
// start and stop clicking. Main thread only.
//
// Held by shared pointer: a running click loop holds the store, so the two live until the
// loop ends; subscriptions and callbacks hold it weakly, so releasing it ends the
// subscriptions but neither cancels a loop nor unregisters the shortcut. A configuration
// change still waiting for its debounced save is written when the store is released, so an
// edit made just before the program ends is kept.
class TolvoStore final : public std::enable_shared_from_this<TolvoStore> {
public:
    static std::shared_ptr<TolvoStore> create(TolvoStoreDependencies dependencies);
    ~TolvoStore();
    TolvoStore(const TolvoStore&) = delete;
    TolvoStore& operator=(const TolvoStore&) = delete;

    // Sent before every change of one of the published values below.
    ObjectWillChange& objectWillChange() { return m_objectWillChange; }
    // Views write the configuration; a run works on the copy taken when it started.
    Published<TolvoConfig>& config() { return m_config; }
    const Published<TolvoConfig>& config() const { return m_config; }
    // Written only by the store.
    const Published<TolvoRuntime>& runtime() const { return m_runtime; }
    const Published<std::vector<Preset>>& presets() const { return m_presets; }
    const Published<bool>& hasAccessibilityPermission() const {
        return m_hasAccessibilityPermission;
    }
    // True from the end of a run that clicked until every click it handed to the engine has
    // been posted and has had a moment to reach the window under the pointer. A click of the
    // program's own must never land on a Start button that is enabled again.
    const Published<bool>& clicksSettling() const { return m_clicksSettling; }

    // Begins a run, or records in the run state why it cannot.
    void start();
    // Ends a run. Never waits for the loop: it ends at its next check, writing nothing.
    void stop();
    void toggleStartStop();
    // While the shortcut recorder listens, the system-wide shortcut steps aside, so that
    // pressing the registered combination is recorded instead of starting a run. Ending the
    // suspension registers the configuration's shortcut as it is then. Calls do not nest.
    void setHotkeySuspended(bool suspended);
    // Rereads the permission, asking the system to prompt when it is missing.
    void refreshPermission();
    void openAccessibilitySettings();

    // The built-in presets, then the user's own.
    std::vector<Preset> allPresets() const;
    // Every field of the preset except the shortcut, which stays.
    void apply(const Preset& preset);
    void saveCurrentAsPreset(const std::string& name);
    void deletePreset(const Preset& preset);
    // The default configuration, keeping the shortcut.
    void resetToDefaults();
    // The configuration as a file's bytes; none when it cannot be encoded.
    std::optional<Data> exportConfigData() const;
    // False, with the configuration unchanged, when the data is not a configuration; otherwise
    // the decoded values replace the configuration as they are, shortcut included.
    bool importConfig(const Data& data);

private:
    explicit TolvoStore(TolvoStoreDependencies dependencies);

    void subscribe();
    void saveConfig(const TolvoConfig& config);
    void hotkeyChanged(const std::optional<HotkeyCombo>& combo);
    void applyHotkey(const std::optional<HotkeyCombo>& combo);
    void startLoop();
    static Task clickLoop(std::weak_ptr<TolvoStore> weakStore, TolvoConfig snapshot);
    void submitClick(ClickEngine::Button button);
    // After a run: raises clicksSettling if the run clicked, and lowers it once the engine has
    // posted every click and the settle time has passed.
    void settleClicks();
    void clicksPosted(std::uint64_t through);

    // Declared in the order the store is built in.
    MainActor& m_mainActor;
    ObjectWillChange m_objectWillChange;
    Published<TolvoRuntime> m_runtime;
    // Shared with the clicks still queued, which may run after the store is gone.
    std::shared_ptr<ClickEngine> m_engine;
    MouseTracker m_mouseTracker;
    HotkeyManager& m_hotkey;
    PermissionChecker m_permissionChecker;
    SoundPlayer m_soundPlayer;
    std::optional<TaskHandle> m_loopTask;
    Cancellable m_saveCancellable;
    std::unique_ptr<DispatchQueue> m_engineQueue;
    std::vector<Cancellable> m_cancellables;
    PresetStore& m_presetStore;
    Published<TolvoConfig> m_config;
    Published<std::vector<Preset>> m_presets;
    Published<bool> m_hasAccessibilityPermission;
    // What the debounced save last wrote, so that releasing the store writes only a change.
    std::optional<TolvoConfig> m_lastSavedConfig;
    bool m_hotkeySuspended = false;
    // The shortcut last registered (or removed, when empty); none while suspended.
    std::optional<std::optional<HotkeyCombo>> m_appliedHotkey;
    // How far the engine has got, shared with the queued clicks: the click whose number is
    // `notifyAt` tells the main actor once it has been posted.
    struct EngineProgress {
        std::atomic<std::uint64_t> posted{0};
        std::atomic<std::uint64_t> notifyAt{std::numeric_limits<std::uint64_t>::max()};
    };
    Published<bool> m_clicksSettling;
    std::uint64_t m_clicksSubmitted = 0;
    // The number of the last click the flag was last raised for.
    std::uint64_t m_settleThrough = 0;
    std::shared_ptr<EngineProgress> m_engineProgress = std::make_shared<EngineProgress>();
    std::optional<MainActor::TimerId> m_settleTimer;
};

} // namespace tolvo
