#include "StoreHarness.h"

#include <chrono>
#include <utility>

namespace tolvo {

StoreHarness::StoreHarness() {
    trust.trusted = true;
}

StoreHarness::~StoreHarness() {
    // Let a running loop see its cancellation and let go of the store before the fakes go.
    if (store) {
        store->stop();
        actor.runUntilIdle();
        notificationToken.cancel();
        store.reset();
    }
}

void StoreHarness::makeStore() {
    auto queue = std::make_unique<TimedQueue>(actor);
    TimedQueue* timed = queue.get();
    makeStore(std::move(queue));
    engineQueue = timed;
}

void StoreHarness::makeStore(std::unique_ptr<DispatchQueue> engine) {
    engineQueue = nullptr;
    store = TolvoStore::create({
        .mainActor = actor,
        .presetStore = presetStore,
        .hotkey = hotkey,
        .engineQueue = std::move(engine),
        .mouseEvents = mouseEvents,
        .mouseLocation = mouseLocation,
        .accessibilityTrust = trust,
        .workspace = workspace,
        .accessibilitySettingsUrl = "help:synthetic-input",
        .sounds = sounds,
    });
}

TolvoConfig StoreHarness::runConfig(double interval, std::optional<std::int64_t> maxClicks) {
    TolvoConfig config;
    config.clickIntervalSeconds = interval;
    config.stopMode = maxClicks ? StopMode::afterClicks : StopMode::manual;
    config.maxClicks = maxClicks;
    return config;
}

double StoreHarness::seconds() const {
    return std::chrono::duration<double>(actor.elapsed()).count();
}

void StoreHarness::countNotifications() {
    notifications = 0;
    notificationToken = store->objectWillChange().subscribe([this] { ++notifications; });
}

} // namespace tolvo
