#include "TimedQueue.h"

#include "VirtualMainActor.h"

#include <chrono>
#include <utility>

namespace tolvo {

void TimedQueue::async(WorkItem item) {
    submittedAt.push_back(std::chrono::duration<double>(m_actor.elapsed()).count());
    items.async(std::move(item));
}

} // namespace tolvo
