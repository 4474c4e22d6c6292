#include "FakeFilePanels.h"
#include "FakeWorkspace.h"
#include "InMemoryUserDefaults.h"
#include "Services/DonationManager.h"
#include "SnapshotBoard.h"
#include "SnapshotRegistry.h"
#include "StoreHarness.h"
#include "Toolkit/Binding.h"
#include "Views/Cards/FooterBar.h"
#include "Views/Cards/FooterButton.h"
#include "Views/Cards/PresetsMenuButton.h"
#include "Views/Cards/SavePresetSheet.h"
#include "Views/ContentView.h"
#include "Views/TitleBar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

namespace tolvo::snapshots {

namespace {

// What one window runs on; kept for the life of the program, so a page can be rendered long
// after it was built.
struct WindowWorld {
    StoreHarness harness;
    InMemoryUserDefaults donationDefaults;
    FakeWorkspace donationWorkspace;
    FakeFilePanels panels;
};

WindowWorld& newWorld() {
    static std::deque<WindowWorld> worlds;
    return worlds.emplace_back();
}

// The window at `height`: the minimum shows what a new window shows, a taller one every card.
std::unique_ptr<QWidget> window(int height, const std::function<void(WindowWorld&)>& drive) {
    WindowWorld& world = newWorld();
    auto view = std::make_unique<ContentView>(
        world.harness.actor,
        [&world] {
            world.harness.makeStore();
            return world.harness.store;
        },
        [&world] {
            return std::make_unique<DonationManager>(world.donationDefaults, world.harness.actor,
                                                     world.donationWorkspace);
        });
    drive(world);
    view->resize(ContentView::minimumWidth, height);
    // Shown and given time, so the button changes have finished animating when it is taken.
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->show();
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
    // The first page of a run may still be fading its headline in; let every fade finish.
    QElapsedTimer waited;
    waited.start();
    const auto animating = [&view] {
        const auto animations = view->findChildren<QVariantAnimation*>();
        return std::any_of(animations.begin(), animations.end(), [](QVariantAnimation* a) {
            return a->state() == QAbstractAnimation::Running && a->loopCount() != -1;
        });
    };
    while (animating() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return view;
}

constexpr int fullHeight = 1180;

const SnapshotPage idleAtMinimum("window/idle-minimum-size", [] {
    return window(ContentView::minimumHeight, [](WindowWorld&) {});
});

const SnapshotPage idle("window/idle", [] { return window(fullHeight, [](WindowWorld&) {}); });

const SnapshotPage running("window/running", [] {
    return window(fullHeight, [](WindowWorld& world) {
        StoreHarness& harness = world.harness;
        harness.setConfig(StoreHarness::runConfig(0.5, 100));
        harness.store->start();
        while (harness.runtime().clicksCompleted < 37 && harness.actor.runNext()) {
        }
    });
});

const SnapshotPage errorWithoutPermission("window/error-without-permission", [] {
    return window(fullHeight, [](WindowWorld& world) {
        world.harness.trust.trusted = false;
        world.harness.store->start();
    });
});

const SnapshotPage footer("window/footer-bar", [] {
    WindowWorld& world = newWorld();
    world.harness.makeStore();
    auto board = std::make_unique<SnapshotBoard>(1);
    auto* bar = new FooterBar(world.harness.store, world.panels);
    board->add(QStringLiteral("footer bar"), bar, QSize(880, bar->sizeHint().height()));
    board->add(QStringLiteral("save preset, empty"),
               new SavePresetSheet(
                   Binding<QString>::constant(QString()), [] {}, [] {}));
    board->add(QStringLiteral("save preset, typed"),
               new SavePresetSheet(
                   Binding<QString>::constant(QStringLiteral("Rapid fire")), [] {}, [] {}));
    return board;
});

// An open menu is a window of its own; its picture stands in for it on the page.
const SnapshotPage presetsMenu("window/presets-menu", [] {
    WindowWorld& world = newWorld();
    world.harness.makeStore();
    world.harness.store->saveCurrentAsPreset("Quick taps");
    world.harness.store->saveCurrentAsPreset("Salt & Pepper");
    auto board = std::make_unique<SnapshotBoard>(2);
    auto* bar = new FooterBar(world.harness.store, world.panels);
    bar->presetsButton()->click();
    QMenu* menu = bar->presetsMenu();
    QCoreApplication::processEvents();
    const QPixmap picture = menu->grab();
    menu->hide();
    board->add(QStringLiteral("presets menu with saved presets"),
               new PaintedSpecimen(picture.deviceIndependentSize().toSize(),
                                   [picture](QPainter& painter, const QRectF& rect) {
                                       painter.drawPixmap(rect.topLeft(), picture);
                                   }));
    board->add(QStringLiteral("footer bar"), bar, QSize(880, bar->sizeHint().height()));
    return board;
});

const SnapshotPage titleBar("window/title-bar", [] {
    auto board = std::make_unique<SnapshotBoard>(1);
    board->add(QStringLiteral("title bar"), new TitleBar, QSize(920, TitleBar::barHeight));
    return board;
});

} // namespace

} // namespace tolvo::snapshots
