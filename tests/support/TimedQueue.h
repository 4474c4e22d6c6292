#pragma once

#include "ManualQueue.h"
#include "Platform/Tasks/DispatchQueue.h"

#include <vector>

namespace tolvo {

class VirtualMainActor;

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

} // namespace tolvo
