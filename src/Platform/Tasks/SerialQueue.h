#pragma once

#include "Platform/Tasks/DispatchQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace tolvo {

// A dispatch queue with one worker thread of its own: items run one at a time, in the order
// they were submitted. Destroying the queue runs what is still queued, then joins the worker.
class SerialQueue final : public DispatchQueue {
public:
    explicit SerialQueue(std::string label);
    ~SerialQueue() override;
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(WorkItem item) override;
    const std::string& label() const { return m_label; }

private:
    void work();

    const std::string m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<WorkItem> m_items;
    bool m_stopping = false;
    // Last, so the worker starts only once everything it uses exists.
    std::thread m_worker;
};

} // namespace tolvo
