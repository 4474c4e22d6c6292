#include "FakeWorkspace.h"
#include "InMemoryUserDefaults.h"
#include "Services/DonationManager.h"
#include "SnapshotBoard.h"
#include "SnapshotRegistry.h"
#include "Views/DonationPromptButton.h"
#include "Views/DonationPromptView.h"
#include "VirtualMainActor.h"

#include <memory>

namespace tolvo::snapshots {

namespace {

// The prompt only calls its manager when a button is pressed; one schedule serves every page
// and lives as long as the program.
DonationManager& donations() {
    static VirtualMainActor actor;
    static InMemoryUserDefaults defaults;
    static FakeWorkspace workspace;
    static DonationManager manager(defaults, actor, workspace);
    return manager;
}

std::unique_ptr<QWidget> promptPage() {
    auto board = std::make_unique<SnapshotBoard>(1);
    board->add(QStringLiteral("offer"), new DonationPromptView(donations()));
    auto* waiting = new DonationPromptView(donations());
    // The way into the second state is the first button.
    waiting->findChild<DonationPromptButton*>(QStringLiteral("primaryButton"))->click();
    board->add(QStringLiteral("awaiting confirmation"), waiting);
    return board;
}

const SnapshotPage prompt("donation/prompt", promptPage);

} // namespace

} // namespace tolvo::snapshots
