#pragma once

#include "FakeAccessibilityTrust.h"
#include "FakeHotkeyService.h"
#include "FakeMouseEventServices.h"
#include "FakeMouseLocation.h"
#include "FakeSoundLibrary.h"
#include "FakeWorkspace.h"
#include "InMemoryUserDefaults.h"
#include "Models/TolvoConfig.h"
#include "Platform/Reactive/Cancellable.h"
#include "RecordingLog.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"
#include "State/TolvoStore.h"
#include "TimedQueue.h"
#include "VirtualMainActor.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tolvo {

// The real store over fakes, in virtual time, for any suite that needs one: the store's own
// tests and the views that show it. The actor is declared first so it goes last: a loop still
// suspended when a test ends is dropped with it, releasing the store it holds.
class StoreHarness {
public:
    StoreHarness();
    ~StoreHarness();
    StoreHarness(const StoreHarness&) = delete;
    StoreHarness& operator=(const StoreHarness&) = delete;

    // Builds the store; by default the process is trusted and nothing is stored. The engine
    // runs on a TimedQueue in virtual time, kept in engineQueue.
    void makeStore();
    // The same on the given engine queue (a real one, say); engineQueue stays null.
    void makeStore(std::unique_ptr<DispatchQueue> engine);
    // A configuration valid for a run, with the given interval and limit.
    static TolvoConfig runConfig(double interval, std::optional<std::int64_t> maxClicks);
    void setConfig(const TolvoConfig& config) { store->config().set(config); }
    const TolvoRuntime& runtime() const { return store->runtime().get(); }
    double seconds() const;
    // How many change notifications the store sends from now on.
    void countNotifications();

    VirtualMainActor actor;
    InMemoryUserDefaults defaults;
    PresetStore presetStore{defaults};
    FakeHotkeyService hotkeyService;
    RecordingLog log;
    HotkeyManager hotkey{hotkeyService, actor, log};
    FakeMouseEventServices mouseEvents;
    FakeMouseLocation mouseLocation;
    FakeAccessibilityTrust trust;
    FakeWorkspace workspace;
    FakeSoundLibrary sounds;
    TimedQueue* engineQueue = nullptr;
    int notifications = 0;
    Cancellable notificationToken;
    std::shared_ptr<TolvoStore> store;
};

} // namespace tolvo
