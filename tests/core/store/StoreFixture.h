#pragma once

#include "FakeAccessibilityTrust.h"
#include "FakeHotkeyService.h"
#include "FakeMouseEventServices.h"
#include "FakeMouseLocation.h"
#include "FakeSoundLibrary.h"
#include "FakeWorkspace.h"
#include "ManualQueue.h"
#include "Models/TolvoConfig.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Reactive/Cancellable.h"
#include "RecordingLog.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"
#include "State/TolvoStore.h"
#include "VirtualMainActor.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tolvo {

// Stored settings in memory, counting the writes to each key.
class CountingDefaults final : public UserDefaults {
public:
    std::optional<DefaultsValue> value(std::string_view key) const override;
    void set(std::string_view key, DefaultsValue value) override;
    void remove(std::string_view key) override;

    std::map<std::string, DefaultsValue, std::less<>> values;
    std::map<std::string, int, std::less<>> writes;
};

// A manual queue that also notes the virtual time at which each item was submitted: for the
// click loop, the moment of each click.
class TimedQueue final : public DispatchQueue {
public:
    explicit TimedQueue(const VirtualMainActor& actor)
        : m_actor(actor) {}

    void async(WorkItem item) override;

    // Seconds since the actor's start, one entry per submitted item.
    std::vector<double> submittedAt;
    ManualQueue items;

private:
    const VirtualMainActor& m_actor;
};

// A store over fakes, in virtual time. The actor is declared first so it goes last: a loop
// still suspended when a test ends is dropped with it, releasing the store it holds.
class StoreFixture : public ::testing::Test {
protected:
    StoreFixture();
    ~StoreFixture() override;

    // Builds the store; by default the process is trusted and nothing is stored.
    void makeStore();
    // A configuration valid for a run, with the given interval and limit.
    static TolvoConfig runConfig(double interval, std::optional<std::int64_t> maxClicks);
    void setConfig(const TolvoConfig& config) { store->config().set(config); }
    const TolvoRuntime& runtime() const { return store->runtime().get(); }
    double seconds() const;
    // How many change notifications the store sends from now on.
    void countNotifications();

    VirtualMainActor actor;
    CountingDefaults defaults;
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
