#include "SnapshotRegistry.h"

#include <algorithm>
#include <utility>

namespace tolvo::snapshots {

namespace {

// A function-local static, so pages registering from other files' static initialisers never
// meet an unconstructed list.
std::vector<SnapshotEntry>& registry() {
    static std::vector<SnapshotEntry> pages;
    return pages;
}

} // namespace

void SnapshotRegistry::add(QString name, SnapshotFactory make) {
    registry().push_back({std::move(name), std::move(make)});
}

std::vector<SnapshotEntry> SnapshotRegistry::entries() {
    std::vector<SnapshotEntry> sorted = registry();
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const SnapshotEntry& a, const SnapshotEntry& b) { return a.name < b.name; });
    return sorted;
}

SnapshotPage::SnapshotPage(const char* name, SnapshotFactory make) {
    SnapshotRegistry::add(QString::fromUtf8(name), std::move(make));
}

} // namespace tolvo::snapshots
