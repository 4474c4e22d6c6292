#pragma once

#include "Platform/Tasks/DispatchQueue.h"

#include <cstddef>
#include <deque>

namespace tolvo {

// A dispatch queue that runs nothing until the test says so, on the test's own thread.
class ManualQueue final : public DispatchQueue {
public:
    void async(WorkItem item) override { m_items.push_back(std::move(item)); }

    // Runs the items submitted so far and any they submit; returns how many ran.
    std::size_t drain();
    std::size_t pendingCount() const { return m_items.size(); }

private:
    std::deque<WorkItem> m_items;
};

} // namespace tolvo
