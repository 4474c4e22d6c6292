#pragma once

#include <functional>

namespace tolvo {

// A queue that runs work items one at a time, in the order they were submitted, off the
// caller's stack.
class DispatchQueue {
public:
    using WorkItem = std::function<void()>;

    virtual ~DispatchQueue() = default;
    virtual void async(WorkItem item) = 0;
};

} // namespace tolvo
