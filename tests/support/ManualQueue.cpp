#include "ManualQueue.h"

namespace tolvo {

std::size_t ManualQueue::drain() {
    std::size_t ran = 0;
    while (!m_items.empty()) {
        auto item = std::move(m_items.front());
        m_items.pop_front();
        item();
        ++ran;
    }
    return ran;
}

} // namespace tolvo
