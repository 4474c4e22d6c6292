#include "VirtualMainActor.h"

namespace tolvo {

VirtualMainActor::VirtualMainActor(Date wallStart)
    : m_wallStart(wallStart) {}

VirtualMainActor::~VirtualMainActor() {
    takeForeignPosts();
    while (!m_jobs.empty()) {
        auto node = m_jobs.extract(m_jobs.begin());
        m_timers.erase(node.key().sequence);
        // The job is destroyed here, with the maps whole.
    }
}

Date VirtualMainActor::defaultWallStart() {
    return Date(std::chrono::seconds(1767225600));
}

Date VirtualMainActor::wallNow() const {
    return m_wallStart +
           std::chrono::duration_cast<Date::duration>(m_now.time_since_epoch() + m_wallOffset);
}

void VirtualMainActor::post(Job job) {
    if (std::this_thread::get_id() != m_thread) {
        const std::lock_guard lock(m_foreignMutex);
        m_foreignPosts.push_back(std::move(job));
        return;
    }
    m_jobs.emplace(Key{m_now, m_nextSequence++}, std::move(job));
}

void VirtualMainActor::takeForeignPosts() {
    std::vector<Job> posts;
    {
        const std::lock_guard lock(m_foreignMutex);
        posts.swap(m_foreignPosts);
    }
    for (Job& job : posts)
        m_jobs.emplace(Key{m_now, m_nextSequence++}, std::move(job));
}

std::size_t VirtualMainActor::pendingCount() const {
    const std::lock_guard lock(m_foreignMutex);
    return m_jobs.size() + m_foreignPosts.size();
}

MainActor::TimerId VirtualMainActor::runAfter(std::chrono::nanoseconds delay, Job job) {
    const Key key{m_now + std::max(delay, std::chrono::nanoseconds(0)), m_nextSequence++};
    m_jobs.emplace(key, std::move(job));
    m_timers.emplace(key.sequence, key);
    return TimerId{key.sequence};
}

void VirtualMainActor::cancel(TimerId timer) {
    const auto found = m_timers.find(static_cast<std::uint64_t>(timer));
    if (found == m_timers.end())
        return;
    m_jobs.erase(found->second);
    m_timers.erase(found);
}

MainActor::WatchId VirtualMainActor::watchReadable(int, Job onReadable) {
    const auto id = m_nextWatch++;
    m_watches.emplace(id, std::move(onReadable));
    return WatchId{id};
}

void VirtualMainActor::unwatch(WatchId watch) {
    m_watches.erase(static_cast<std::uint64_t>(watch));
}

void VirtualMainActor::fireWatch(WatchId watch) {
    const auto found = m_watches.find(static_cast<std::uint64_t>(watch));
    if (found != m_watches.end()) {
        auto job = found->second;
        job();
    }
}

bool VirtualMainActor::runFirstDueAt(MonotonicTime limit) {
    takeForeignPosts();
    if (m_jobs.empty() || m_jobs.begin()->first.due > limit)
        return false;
    auto node = m_jobs.extract(m_jobs.begin());
    m_timers.erase(node.key().sequence);
    // A job posted for "now" by a job that ran late still runs at the current time.
    if (node.key().due > m_now)
        m_now = node.key().due;
    node.mapped()();
    return true;
}

std::size_t VirtualMainActor::runUntilIdle() {
    std::size_t ran = 0;
    while (runFirstDueAt(m_now))
        ++ran;
    return ran;
}

void VirtualMainActor::advance(std::chrono::nanoseconds duration) {
    const auto end = m_now + duration;
    while (runFirstDueAt(end)) {
    }
    if (m_now < end)
        m_now = end;
    runUntilIdle();
}

bool VirtualMainActor::runNext() {
    takeForeignPosts();
    if (m_jobs.empty())
        return false;
    runFirstDueAt(std::max(m_now, m_jobs.begin()->first.due));
    runUntilIdle();
    return true;
}

} // namespace tolvo
