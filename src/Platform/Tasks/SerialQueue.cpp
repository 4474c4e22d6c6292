#include "Platform/Tasks/SerialQueue.h"

namespace tolvo {

SerialQueue::SerialQueue(std::string label)
    : m_label(std::move(label))
    , m_worker(&SerialQueue::work, this) {}

SerialQueue::~SerialQueue() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void SerialQueue::async(WorkItem item) {
    {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
    }
    m_wake.notify_one();
}

void SerialQueue::work() {
    for (;;) {
        WorkItem item;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_items.empty(); });
            if (m_items.empty())
                return;
            item = std::move(m_items.front());
            m_items.pop_front();
        }
        // Run unlocked, so an item may submit further items.
        item();
    }
}

} // namespace tolvo
