#include "SnapshotBoard.h"
#include "SnapshotRegistry.h"
#include "StoreHarness.h"
#include "Views/Cards/StatusCard.h"
#include "Views/Cards/SummaryCard.h"
#include "Views/DragonAnimationView.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace tolvo::snapshots {

namespace {

constexpr int columnWidth = 360;

// Each specimen's store, kept to the end of the program: the cards hold their store and the
// pages are rendered one after another.
StoreHarness& newHarness(bool trusted = true) {
    static std::vector<std::unique_ptr<StoreHarness>> harnesses;
    auto harness = std::make_unique<StoreHarness>();
    harness->trust.trusted = trusted;
    harness->makeStore();
    harnesses.push_back(std::move(harness));
    return *harnesses.back();
}

// The card at the right column's width and the height it asks for there.
template <typename Card>
void addCard(SnapshotBoard& board, const QString& caption, StoreHarness& harness) {
    auto* card = new Card(harness.store);
    const int height = card->heightForWidth(columnWidth);
    board.add(caption, card, QSize(columnWidth, height > 0 ? height : card->sizeHint().height()));
}

void addStatus(SnapshotBoard& board, const QString& caption, bool trusted,
               const std::function<void(StoreHarness&)>& drive) {
    StoreHarness& harness = newHarness(trusted);
    drive(harness);
    addCard<StatusCard>(board, caption, harness);
}

std::unique_ptr<QWidget> statusPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    addStatus(*board, QStringLiteral("idle"), true, [](StoreHarness&) {});
    addStatus(*board, QStringLiteral("delayed, counting down"), true, [](StoreHarness& h) {
        TolvoConfig config = StoreHarness::runConfig(1.0, 100);
        config.startDelaySeconds = 5;
        h.setConfig(config);
        h.store->start();
        h.actor.advance(1200ms);
    });
    addStatus(*board, QStringLiteral("running to a limit"), true, [](StoreHarness& h) {
        h.setConfig(StoreHarness::runConfig(0.5, 100));
        h.store->start();
        h.actor.advance(20s);
    });
    addStatus(*board, QStringLiteral("running, waiting for stillness"), true, [](StoreHarness& h) {
        TolvoConfig config = StoreHarness::runConfig(1.0, std::nullopt);
        config.requireStationaryMouse = true;
        config.stationarySeconds = 3;
        h.setConfig(config);
        h.store->start();
        h.actor.advance(500ms);
    });
    addStatus(*board, QStringLiteral("completed"), true, [](StoreHarness& h) {
        h.setConfig(StoreHarness::runConfig(0.1, 500));
        h.store->start();
        h.actor.advance(60s);
    });
    addStatus(*board, QStringLiteral("error, permission granted"), true, [](StoreHarness& h) {
        TolvoConfig config = StoreHarness::runConfig(1.0, std::nullopt);
        config.stopMode = StopMode::afterClicks;
        h.setConfig(config);
        h.store->start();
    });
    addStatus(*board, QStringLiteral("error, no permission"), false,
              [](StoreHarness& h) { h.store->start(); });
    addStatus(*board, QStringLiteral("idle, no permission"), false, [](StoreHarness&) {});
    return board;
}

std::unique_ptr<QWidget> summaryPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    addCard<SummaryCard>(*board, QStringLiteral("default configuration"), newHarness());

    StoreHarness& custom = newHarness();
    TolvoConfig config;
    config.mouseButton = MouseButton::right;
    config.clickIntervalSeconds = 0.25;
    config.stopMode = StopMode::manual;
    config.startDelaySeconds = 2.5;
    config.requireStationaryMouse = true;
    config.stationarySeconds = 1.5;
    config.hotkey = HotkeyCombo{(1ULL << 18) | (1ULL << 19), 8, "\u2303\u2325C"};
    custom.setConfig(config);
    addCard<SummaryCard>(*board, QStringLiteral("until stopped, shortcut, delay, stillness"),
                         custom);

    StoreHarness& single = newHarness();
    TolvoConfig one;
    one.mouseButton = MouseButton::middle;
    one.clickIntervalSeconds = 1;
    one.maxClicks = 1;
    one.startDelaySeconds = 3;
    single.setConfig(one);
    addCard<SummaryCard>(*board, QStringLiteral("one click, whole-second delay"), single);
    return board;
}

std::unique_ptr<QWidget> mascotPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    board->add(QStringLiteral("resting"), new DragonAnimationView(ClickerStatus::idle));
    board->add(QStringLiteral("flying, as it appears"),
               new DragonAnimationView(ClickerStatus::running));
    // Shown on its own first, so its float runs up to the top of a bob before the render.
    auto* floating = new DragonAnimationView(ClickerStatus::running);
    floating->setAttribute(Qt::WA_DontShowOnScreen);
    floating->show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    board->add(QStringLiteral("floating, 1.3 s on"), floating);
    return board;
}

const SnapshotPage status("status/status-card", statusPage);
const SnapshotPage summary("status/summary-card", summaryPage);
const SnapshotPage mascot("status/mascot", mascotPage);

} // namespace

} // namespace tolvo::snapshots
