#include "FakeMouseEventServices.h"

namespace tolvo {

std::optional<Point> FakeMouseEventServices::currentEventLocation() {
    const std::lock_guard lock(m_mutex);
    ++m_locationReads;
    return m_location;
}

std::optional<MouseEvent> FakeMouseEventServices::createMouseEvent(MouseEventType type,
                                                                   Point location,
                                                                   MouseButtonNumber button) {
    const std::lock_guard lock(m_mutex);
    if (m_refused.contains(type)) {
        return std::nullopt;
    }
    const MouseEvent event{type, location, button};
    m_created.push_back(event);
    return event;
}

void FakeMouseEventServices::postToHidEventTap(const MouseEvent& event) {
    const std::lock_guard lock(m_mutex);
    m_posted.push_back({event, std::this_thread::get_id()});
}

void FakeMouseEventServices::flushPosted() {
    const std::lock_guard lock(m_mutex);
    std::vector<MouseEvent> batch;
    for (; m_flushedUpTo < m_posted.size(); ++m_flushedUpTo)
        batch.push_back(m_posted[m_flushedUpTo].event);
    m_batches.push_back(std::move(batch));
}

void FakeMouseEventServices::setLocation(std::optional<Point> location) {
    const std::lock_guard lock(m_mutex);
    m_location = location;
}

void FakeMouseEventServices::refuseToCreate(MouseEventType type) {
    const std::lock_guard lock(m_mutex);
    m_refused.insert(type);
}

std::vector<MouseEvent> FakeMouseEventServices::created() const {
    const std::lock_guard lock(m_mutex);
    return m_created;
}

std::vector<MouseEvent> FakeMouseEventServices::postedEvents() const {
    const std::lock_guard lock(m_mutex);
    std::vector<MouseEvent> events;
    events.reserve(m_posted.size());
    for (const Posted& posted : m_posted) {
        events.push_back(posted.event);
    }
    return events;
}

std::vector<FakeMouseEventServices::Posted> FakeMouseEventServices::posted() const {
    const std::lock_guard lock(m_mutex);
    return m_posted;
}

std::vector<std::vector<MouseEvent>> FakeMouseEventServices::flushedBatches() const {
    const std::lock_guard lock(m_mutex);
    return m_batches;
}

int FakeMouseEventServices::locationReads() const {
    const std::lock_guard lock(m_mutex);
    return m_locationReads;
}

} // namespace tolvo
