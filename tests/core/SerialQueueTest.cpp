#include "Platform/Tasks/SerialQueue.h"

#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace tolvo {
namespace {

TEST(SerialQueue, RunsEveryItemInOrderOnOneWorkerThreadAndDrainsBeforeItGoes) {
    std::mutex mutex;
    std::vector<int> order;
    std::set<std::thread::id> threads;
    {
        SerialQueue queue("tolvo.test");
        EXPECT_EQ(queue.label(), "tolvo.test");
        for (int i = 0; i < 500; ++i) {
            queue.async([&, i] {
                const std::lock_guard lock(mutex);
                order.push_back(i);
                threads.insert(std::this_thread::get_id());
            });
        }
    }
    ASSERT_EQ(order.size(), 500u);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(SerialQueue, AnItemMaySubmitMoreWhichRunAfterIt) {
    std::vector<int> order;
    {
        SerialQueue queue("tolvo.test");
        queue.async([&] {
            queue.async([&] { order.push_back(2); });
            order.push_back(1);
        });
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(SerialQueue, AnIdleQueueJoinsAtOnce) {
    SerialQueue queue("tolvo.idle");
}

} // namespace
} // namespace tolvo
