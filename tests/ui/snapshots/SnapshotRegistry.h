#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tolvo::snapshots {

// A named render: a function that builds the widget to photograph. Each area adds its pages in
// its own file under pages/, registering them at static initialisation:
//
//     namespace {
//     const tolvo::snapshots::SnapshotPage palette("theme/palette", [] { ... return widget; });
//     }
//
// The name's slashes become dashes in the PNG's file name.
using SnapshotFactory = std::function<std::unique_ptr<QWidget>()>;

struct SnapshotEntry {
    QString name;
    SnapshotFactory make;
};

class SnapshotRegistry {
public:
    static void add(QString name, SnapshotFactory make);
    // In name order.
    static std::vector<SnapshotEntry> entries();
};

// Registers a page for the lifetime of the program.
struct SnapshotPage {
    SnapshotPage(const char* name, SnapshotFactory make);
};

} // namespace tolvo::snapshots
