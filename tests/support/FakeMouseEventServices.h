#pragma once

#include "Platform/Desktop/MouseEventServices.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace tolvo {

// Mouse events that go nowhere. Safe to use from a worker thread while the test reads it.
class FakeMouseEventServices final : public MouseEventServices {
public:
    struct Posted {
        MouseEvent event;
        std::thread::id thread;
    };

    std::optional<Point> currentEventLocation() override;
    std::optional<MouseEvent> createMouseEvent(MouseEventType type, Point location,
                                               MouseButtonNumber button) override;
    void postToHidEventTap(const MouseEvent& event) override;
    void flushPosted() override;

    // None makes the location event impossible to create.
    void setLocation(std::optional<Point> location);
    // Events of this type can no longer be created.
    void refuseToCreate(MouseEventType type);

    std::vector<MouseEvent> created() const;
    std::vector<MouseEvent> postedEvents() const;
    std::vector<Posted> posted() const;
    // The events each flush sent, one entry per flush (an empty one for a flush with nothing
    // posted since the last).
    std::vector<std::vector<MouseEvent>> flushedBatches() const;
    int locationReads() const;

private:
    mutable std::mutex m_mutex;
    std::optional<Point> m_location = Point{};
    std::set<MouseEventType> m_refused;
    std::vector<MouseEvent> m_created;
    std::vector<Posted> m_posted;
    std::size_t m_flushedUpTo = 0;
    std::vector<std::vector<MouseEvent>> m_batches;
    int m_locationReads = 0;
};

} // namespace tolvo
