#include "State/TolvoStore.h"

#include "Models/DecodingError.h"
#include "Models/EncodingError.h"
#include "Platform/Tasks/MainActor.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tolvo {
namespace {

constexpr std::chrono::milliseconds saveDebounce{250};
// From the engine posting a click to the window under the pointer reading it: the X server and
// the toolkit each take their turn, on a machine that may be busy.
constexpr std::chrono::milliseconds clickSettleTime{200};

} // namespace

std::shared_ptr<TolvoStore> TolvoStore::create(TolvoStoreDependencies dependencies) {
    std::shared_ptr<TolvoStore> store(new TolvoStore(std::move(dependencies)));
    // The subscriptions hold the store weakly, which needs the shared owner to exist first.
    store->subscribe();
    return store;
}

TolvoStore::TolvoStore(TolvoStoreDependencies dependencies)
    : m_mainActor(dependencies.mainActor)
    , m_runtime(m_objectWillChange, TolvoRuntime::initial())
    , m_engine(std::make_shared<ClickEngine>(dependencies.mouseEvents))
    , m_mouseTracker(dependencies.mouseLocation, dependencies.mainActor)
    , m_hotkey(dependencies.hotkey)
    , m_permissionChecker(dependencies.accessibilityTrust, dependencies.workspace,
                          std::move(dependencies.accessibilitySettingsUrl))
    , m_soundPlayer(dependencies.sounds)
    , m_engineQueue(std::move(dependencies.engineQueue))
    , m_presetStore(dependencies.presetStore)
    , m_config(m_objectWillChange, m_presetStore.loadConfig())
    , m_presets(m_objectWillChange, m_presetStore.loadPresets())
    , m_hasAccessibilityPermission(m_objectWillChange, m_permissionChecker.isAccessibilityTrusted())
    , m_clicksSettling(m_objectWillChange, false) {}

TolvoStore::~TolvoStore() {
    if (m_lastSavedConfig != m_config.get())
        m_presetStore.saveConfig(m_config.get());
}

void TolvoStore::saveConfig(const TolvoConfig& config) {
    m_presetStore.saveConfig(config);
    m_lastSavedConfig = config;
}

void TolvoStore::subscribe() {
    const std::weak_ptr<TolvoStore> weakSelf = weak_from_this();
    MainActor& actor = m_mainActor;

    // Both pipelines work on the value they are handed, in a later turn of the main actor.
    m_saveCancellable = m_config.publisher()
                            .debounce(saveDebounce, actor)
                            .sink([weakSelf, &actor](const TolvoConfig& config) {
                                actor.post([weakSelf, config] {
                                    if (const auto store = weakSelf.lock())
                                        store->saveConfig(config);
                                });
                            });

    m_cancellables.push_back(m_config.publisher()
                                 .map([](const TolvoConfig& config) { return config.hotkey; })
                                 .removeDuplicates()
                                 .sink([weakSelf, &actor](const std::optional<HotkeyCombo>& combo) {
                                     actor.post([weakSelf, combo] {
                                         if (const auto store = weakSelf.lock())
                                             store->hotkeyChanged(combo);
                                     });
                                 }));
}

void TolvoStore::hotkeyChanged(const std::optional<HotkeyCombo>& combo) {
    // While suspended, resuming registers whatever the configuration holds then; a change
    // that a resume has already registered is not registered twice.
    if (m_hotkeySuspended || (m_appliedHotkey && *m_appliedHotkey == combo))
        return;
    applyHotkey(combo);
}

void TolvoStore::setHotkeySuspended(bool suspended) {
    if (suspended == m_hotkeySuspended)
        return;
    m_hotkeySuspended = suspended;
    if (suspended) {
        m_appliedHotkey.reset();
        m_hotkey.unregister();
    } else {
        applyHotkey(m_config->hotkey);
    }
}

void TolvoStore::applyHotkey(const std::optional<HotkeyCombo>& combo) {
    m_appliedHotkey = combo;
    if (!combo) {
        m_hotkey.unregister();
        return;
    }
    m_hotkey.registerHotkey(*combo, [weakSelf = weak_from_this(), &actor = m_mainActor] {
        actor.post([weakSelf] {
            if (const auto store = weakSelf.lock())
                store->toggleStartStop();
        });
    });
}

void TolvoStore::start() {
    const TolvoConfig& config = m_config.get();
    if (auto error = config.validationError()) {
        m_runtime.set(&TolvoRuntime::status, ClickerStatus::error);
        m_runtime.set(&TolvoRuntime::errorMessage, std::move(*error));
        return;
    }
    if (!m_permissionChecker.isAccessibilityTrusted()) {
        m_hasAccessibilityPermission.set(false);
        m_runtime.set(&TolvoRuntime::status, ClickerStatus::error);
        m_runtime.set(&TolvoRuntime::errorMessage, PermissionChecker::permissionErrorMessage());
        m_permissionChecker.openAccessibilitySettings();
        return;
    }
    m_hasAccessibilityPermission.set(true);

    const bool delayed = config.startDelaySeconds > 0;
    TolvoRuntime run;
    run.status = delayed ? ClickerStatus::delayed : ClickerStatus::running;
    run.clicksCompleted = 0;
    if (config.stopMode == StopMode::afterClicks)
        run.clicksRemaining = config.maxClicks;
    run.startedAt = m_mainActor.wallNow();
    if (delayed)
        run.countdownRemaining = config.startDelaySeconds;
    m_runtime.set(std::move(run));

    m_mouseTracker.reset();
    startLoop();
}

void TolvoStore::stop() {
    if (m_loopTask)
        m_loopTask->cancel();
    m_loopTask.reset();
    settleClicks();
    if (m_runtime->status == ClickerStatus::completed)
        return;
    m_runtime.set(&TolvoRuntime::status, ClickerStatus::idle);
    m_runtime.set(&TolvoRuntime::countdownRemaining, std::nullopt);
    m_runtime.set(&TolvoRuntime::nextClickAt, std::nullopt);
    m_runtime.set(&TolvoRuntime::stationaryWaitActive, false);
}

void TolvoStore::submitClick(ClickEngine::Button button) {
    ++m_clicksSubmitted;
    m_engineQueue->async([engine = m_engine, button, progress = m_engineProgress,
                          &actor = m_mainActor, weakSelf = weak_from_this()] {
        engine->postClick(button);
        const std::uint64_t posted = progress->posted.fetch_add(1) + 1;
        if (posted == progress->notifyAt.load())
            actor.post([weakSelf, posted] {
                if (const auto store = weakSelf.lock())
                    store->clicksPosted(posted);
            });
    });
}

void TolvoStore::settleClicks() {
    // Only a run that handed the engine a click since the last settling has any on their way.
    if (m_clicksSubmitted == m_settleThrough)
        return;
    m_settleThrough = m_clicksSubmitted;
    if (m_settleTimer) {
        m_mainActor.cancel(*m_settleTimer);
        m_settleTimer.reset();
    }
    if (!m_clicksSettling.get())
        m_clicksSettling.set(true);
    // Either the click being posted sees the new mark, or this sees it already posted.
    m_engineProgress->notifyAt.store(m_settleThrough);
    if (m_engineProgress->posted.load() >= m_settleThrough)
        clicksPosted(m_settleThrough);
}

void TolvoStore::clicksPosted(std::uint64_t through) {
    if (through != m_settleThrough || m_settleTimer)
        return;
    m_settleTimer = m_mainActor.runAfter(clickSettleTime, [weakSelf = weak_from_this(), through] {
        const auto store = weakSelf.lock();
        if (!store || through != store->m_settleThrough)
            return;
        store->m_settleTimer.reset();
        store->m_clicksSettling.set(false);
    });
}

void TolvoStore::toggleStartStop() {
    switch (m_runtime->status) {
    case ClickerStatus::idle:
    case ClickerStatus::completed:
    case ClickerStatus::error:
        start();
        return;
    case ClickerStatus::arming:
    case ClickerStatus::delayed:
    case ClickerStatus::running:
    case ClickerStatus::paused:
        stop();
        return;
    }
}

void TolvoStore::refreshPermission() {
    if (!m_permissionChecker.isAccessibilityTrusted())
        m_permissionChecker.requestAccessibilityPrompt();
    m_hasAccessibilityPermission.set(m_permissionChecker.isAccessibilityTrusted());
    if (m_hasAccessibilityPermission.get() && m_runtime->status == ClickerStatus::error) {
        m_runtime.set(&TolvoRuntime::status, ClickerStatus::idle);
        m_runtime.set(&TolvoRuntime::errorMessage, std::nullopt);
    }
}

void TolvoStore::openAccessibilitySettings() {
    m_permissionChecker.openAccessibilitySettings();
}

std::vector<Preset> TolvoStore::allPresets() const {
    std::vector<Preset> all = Preset::builtIns();
    all.insert(all.end(), m_presets->begin(), m_presets->end());
    return all;
}

void TolvoStore::apply(const Preset& preset) {
    TolvoConfig next = preset.config;
    next.hotkey = m_config->hotkey;
    m_config.set(std::move(next));
}

void TolvoStore::saveCurrentAsPreset(const std::string& name) {
    Preset preset{Uuid::random(), name, m_config.get(),
                  roundedToStoredPrecision(m_mainActor.wallNow())};
    m_presets.mutate([&preset](std::vector<Preset>& list) { list.push_back(std::move(preset)); });
    m_presetStore.savePresets(m_presets.get());
}

void TolvoStore::deletePreset(const Preset& preset) {
    m_presets.mutate([&preset](std::vector<Preset>& list) {
        std::erase_if(list, [&preset](const Preset& entry) { return entry.id == preset.id; });
    });
    m_presetStore.savePresets(m_presets.get());
}

void TolvoStore::resetToDefaults() {
    TolvoConfig next = TolvoConfig::defaultConfig();
    next.hotkey = m_config->hotkey;
    m_config.set(std::move(next));
}

std::optional<Data> TolvoStore::exportConfigData() const {
    try {
        return m_presetStore.exportConfig(m_config.get());
    } catch (const EncodingError&) {
        return std::nullopt;
    }
}

bool TolvoStore::importConfig(const Data& data) {
    TolvoConfig imported;
    try {
        imported = m_presetStore.importConfig(data);
    } catch (const DecodingError&) {
        return false;
    }
    m_config.set(std::move(imported));
    return true;
}

} // namespace tolvo
