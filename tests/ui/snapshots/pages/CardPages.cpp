#include "Models/HotkeyPreset.h"
#include "SnapshotBoard.h"
#include "SnapshotRegistry.h"
#include "StoreHarness.h"
#include "Views/Cards/AdditionalOptionsCard.h"
#include "Views/Cards/ClickConfigCard.h"
#include "Views/Cards/HotkeyPresetMenu.h"
#include "Views/Cards/StartOptionsCard.h"
#include "Views/Cards/StopConditionsCard.h"
#include "Views/Controls/HotkeyRecorder.h"
#include "Views/Controls/HotkeyRecorderField.h"
#include "Views/Controls/NumberField.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace tolvo::snapshots {

namespace {

// The narrowest the window's left column gets.
constexpr int columnWidth = 584;

// Each card shows its own store, made with `config` and kept for the life of the program, so
// a page can be rendered long after it was built.
StoreHarness& storeWith(const TolvoConfig& config) {
    static std::deque<StoreHarness> harnesses;
    StoreHarness& harness = harnesses.emplace_back();
    harness.makeStore();
    harness.setConfig(config);
    return harness;
}

// A run of `config` driven in virtual time until `clicks` clicks are done.
StoreHarness& runningStore(const TolvoConfig& config, std::int64_t clicks) {
    StoreHarness& harness = storeWith(config);
    harness.store->start();
    while (harness.runtime().clicksCompleted < clicks && harness.actor.runNext()) {
    }
    return harness;
}

template <typename Card>
Card* sized(Card* card) {
    card->setFixedWidth(columnWidth);
    return card;
}

void showPage(QWidget* page) {
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->resize(page->sizeHint().expandedTo(page->minimumSizeHint()));
    page->show();
    QApplication::setActiveWindow(page);
    QApplication::processEvents();
}

void settle() {
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

// An open menu is a window of its own; its picture stands in for it on the page.
PaintedSpecimen* menuPicture(QMenu* menu) {
    menu->ensurePolished();
    menu->adjustSize();
    const QPixmap picture = menu->grab();
    return new PaintedSpecimen(picture.deviceIndependentSize().toSize(),
                               [picture](QPainter& painter, const QRectF& rect) {
                                   painter.drawPixmap(rect.topLeft(), picture);
                               });
}

std::unique_ptr<QWidget> clickConfigPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    const auto card = [](const TolvoConfig& config) {
        StoreHarness& harness = storeWith(config);
        return sized(new ClickConfigCard(harness.store, harness.actor));
    };
    board->add(QStringLiteral("default"), card(TolvoConfig{}));
    TolvoConfig changed;
    changed.mouseButton = MouseButton::right;
    changed.clickIntervalSeconds = 0.123;
    board->add(QStringLiteral("right button, 0.123 s shown with two decimals"), card(changed));
    auto* pending = board->add(QStringLiteral("interval being edited"), card(TolvoConfig{}));
    showPage(board.get());
    auto* field = static_cast<ClickConfigCard*>(pending)->intervalField();
    field->setFocus(Qt::TabFocusReason);
    field->lineEdit()->setText(QStringLiteral("0.5"));
    settle();
    return board;
}

std::unique_ptr<QWidget> stopConditionsPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    const auto card = [](StoreHarness& harness) {
        return sized(new StopConditionsCard(harness.store, harness.actor));
    };
    board->add(QStringLiteral("default: stop after 100"), card(storeWith(TolvoConfig{})));
    TolvoConfig manual;
    manual.stopMode = StopMode::manual;
    manual.maxClicks = std::nullopt;
    board->add(QStringLiteral("run until stopped, no count: 100 shown, disabled"),
               card(storeWith(manual)));
    TolvoConfig run;
    run.clickIntervalSeconds = 1;
    board->add(QStringLiteral("running: 37 of 100"), card(runningStore(run, 37)));
    TolvoConfig noCount;
    noCount.maxClicks = std::nullopt;
    board->add(QStringLiteral("after clicks without a count: 100 shown"), card(storeWith(noCount)));
    run.maxClicks = 1'000'000;
    board->add(QStringLiteral("running: large count"), card(runningStore(run, 12)));
    showPage(board.get());
    settle();
    return board;
}

std::unique_ptr<QWidget> startOptionsPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    const auto card = [](const TolvoConfig& config) {
        StoreHarness& harness = storeWith(config);
        return sized(new StartOptionsCard(harness.store, harness.actor));
    };
    board->add(QStringLiteral("default: no shortcut, no delay, no stillness"), card(TolvoConfig{}));
    TolvoConfig set;
    set.hotkey = HotkeyPreset::all()[1].combo;
    set.startDelaySeconds = 2.5;
    set.requireStationaryMouse = true;
    set.stationarySeconds = 1.5;
    board->add(QStringLiteral("shortcut, 2.5 s delay shown as 2, stillness 1.5 s"), card(set));
    auto* recording = static_cast<StartOptionsCard*>(
        board->add(QStringLiteral("recording a shortcut"), card(set)));
    TolvoConfig negative;
    negative.startDelaySeconds = -1;
    board->add(QStringLiteral("negative stored delay: box off, field enabled"), card(negative));
    auto* owner = card(set);
    board->add(QStringLiteral("ready-made shortcut menu"),
               menuPicture(owner->presetMenu()->menu()));
    board->add(QStringLiteral("menu owner"), owner);
    showPage(board.get());
    recording->recorder()->field()->click();
    settle();
    return board;
}

std::unique_ptr<QWidget> additionalOptionsPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    const auto card = [](const TolvoConfig& config) {
        StoreHarness& harness = storeWith(config);
        return sized(new AdditionalOptionsCard(harness.store));
    };
    board->add(QStringLiteral("default: both off"), card(TolvoConfig{}));
    TolvoConfig on;
    on.playClickSound = true;
    on.minimizeToTray = true;
    board->add(QStringLiteral("both on"), card(on));
    showPage(board.get());
    settle();
    return board;
}

// The three settings cards stacked as the window's left column places them, 16 apart.
std::unique_ptr<QWidget> leftColumnPage() {
    auto board = std::make_unique<SnapshotBoard>(1);
    StoreHarness& harness = storeWith(TolvoConfig{});
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(new ClickConfigCard(harness.store, harness.actor));
    stack->addWidget(new StopConditionsCard(harness.store, harness.actor));
    stack->addWidget(new StartOptionsCard(harness.store, harness.actor));
    board->add(QStringLiteral("left column, narrowest window"), sized(column));
    showPage(board.get());
    settle();
    return board;
}

// Every numeric field at the width its card gives it, with the longest numbers its limits allow:
// the largest value, the longest number typed and pending, and a number beyond the limit just
// committed (the "Updated" mark stays: the store's time does not move).
std::unique_ptr<QWidget> numberFieldLimitsPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    TolvoConfig largest;
    largest.clickIntervalSeconds = TolvoConfig::intervalMax;
    largest.maxClicks = TolvoConfig::clicksMax;
    largest.startDelaySeconds = TolvoConfig::delayMax;
    largest.requireStationaryMouse = true;
    largest.stationarySeconds = TolvoConfig::stationaryMax;
    TolvoConfig small;
    small.clickIntervalSeconds = 1;
    small.maxClicks = 1;
    small.startDelaySeconds = 1;
    small.requireStationaryMouse = true;
    small.stationarySeconds = 1;

    struct Edit {
        NumberFieldBase* field;
        QString text;
        bool commit;
    };
    std::vector<Edit> edits;
    const auto addStates = [&](const QString& name, const auto& makeCard, const auto& fieldOf,
                               const QString& longest) {
        board->add(name + QStringLiteral(": the largest value"), makeCard(largest));
        auto* pending = makeCard(small);
        board->add(name + QStringLiteral(": ") + longest + QStringLiteral(" pending"), pending);
        edits.push_back({fieldOf(pending), longest, false});
        auto* committed = makeCard(small);
        board->add(name + QStringLiteral(": 20000000 just committed"), committed);
        edits.push_back({fieldOf(committed), QStringLiteral("20000000"), true});
    };
    const auto clickConfig = [](const TolvoConfig& config) {
        StoreHarness& harness = storeWith(config);
        return sized(new ClickConfigCard(harness.store, harness.actor));
    };
    const auto stopConditions = [](const TolvoConfig& config) {
        StoreHarness& harness = storeWith(config);
        return sized(new StopConditionsCard(harness.store, harness.actor));
    };
    const auto startOptions = [](const TolvoConfig& config) {
        StoreHarness& harness = storeWith(config);
        return sized(new StartOptionsCard(harness.store, harness.actor));
    };
    addStates(
        QStringLiteral("interval"), clickConfig,
        [](ClickConfigCard* card) { return card->intervalField(); }, QStringLiteral("3599.99"));
    addStates(
        QStringLiteral("count"), stopConditions,
        [](StopConditionsCard* card) { return card->countField(); }, QStringLiteral("10000000"));
    addStates(
        QStringLiteral("start delay"), startOptions,
        [](StartOptionsCard* card) { return card->delayField(); }, QStringLiteral("3600"));
    addStates(
        QStringLiteral("stillness"), startOptions,
        [](StartOptionsCard* card) { return card->stationaryField(); }, QStringLiteral("3599.9"));
    showPage(board.get());
    // Typed without the keyboard focus, so that no field commits as the next one is edited.
    for (const Edit& edit : edits) {
        edit.field->lineEdit()->setText(edit.text);
        if (edit.commit)
            edit.field->commitWithFlash();
    }
    settle();
    return board;
}

const SnapshotPage clickConfig("cards/click-config", clickConfigPage);
const SnapshotPage stopConditions("cards/stop-conditions", stopConditionsPage);
const SnapshotPage startOptions("cards/start-options", startOptionsPage);
const SnapshotPage leftColumn("cards/left-column", leftColumnPage);
const SnapshotPage numberFieldLimits("cards/number-fields-at-limits", numberFieldLimitsPage);
const SnapshotPage additionalOptions("cards/additional-options", additionalOptionsPage);

} // namespace

} // namespace tolvo::snapshots
