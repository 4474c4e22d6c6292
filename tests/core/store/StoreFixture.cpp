#include "StoreFixture.h"

namespace tolvo {

std::optional<DefaultsValue> CountingDefaults::value(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

void CountingDefaults::set(std::string_view key, DefaultsValue value) {
    values.insert_or_assign(std::string(key), std::move(value));
    ++writes[std::string(key)];
}

void CountingDefaults::remove(std::string_view key) {
    const auto found = values.find(key);
    if (found != values.end())
        values.erase(found);
}

void TimedQueue::async(WorkItem item) {
    submittedAt.push_back(std::chrono::duration<double>(m_actor.elapsed()).count());
    items.async(std::move(item));
}

StoreFixture::StoreFixture() {
    trust.trusted = true;
}

StoreFixture::~StoreFixture() {
    // Let a running loop see its cancellation and let go of the store before the fakes go.
    if (store) {
        store->stop();
        actor.runUntilIdle();
        notificationToken.cancel();
        store.reset();
    }
}

void StoreFixture::makeStore() {
    auto queue = std::make_unique<TimedQueue>(actor);
    engineQueue = queue.get();
    store = TolvoStore::create({
        .mainActor = actor,
        .presetStore = presetStore,
        .hotkey = hotkey,
        .engineQueue = std::move(queue),
        .mouseEvents = mouseEvents,
        .mouseLocation = mouseLocation,
        .accessibilityTrust = trust,
        .workspace = workspace,
        .accessibilitySettingsUrl = "help:synthetic-input",
        .sounds = sounds,
    });
}

TolvoConfig StoreFixture::runConfig(double interval, std::optional<std::int64_t> maxClicks) {
    TolvoConfig config;
    config.clickIntervalSeconds = interval;
    config.stopMode = maxClicks ? StopMode::afterClicks : StopMode::manual;
    config.maxClicks = maxClicks;
    return config;
}

double StoreFixture::seconds() const {
    return std::chrono::duration<double>(actor.elapsed()).count();
}

void StoreFixture::countNotifications() {
    notifications = 0;
    notificationToken = store->objectWillChange().subscribe([this] { ++notifications; });
}

} // namespace tolvo
