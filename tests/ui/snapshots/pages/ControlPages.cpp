#include "Models/HotkeyCombo.h"
#include "SnapshotBoard.h"
#include "SnapshotRegistry.h"
#include "Views/Controls/Checkbox.h"
#include "Views/Controls/HotkeyRecorder.h"
#include "Views/Controls/HotkeyRecorderField.h"
#include "Views/Controls/MouseButtonSelect.h"
#include "Views/Controls/NumberField.h"
#include "Views/Controls/PrimaryActionButton.h"
#include "Views/Controls/RadioButton.h"
#include "Views/Controls/SecondaryActionButton.h"
#include "Views/Controls/SegmentedToggle.h"
#include "Views/Controls/SegmentedToggleSegment.h"
#include "Views/Controls/StepperButton.h"
#include "VirtualMainActor.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

namespace tolvo::snapshots {

namespace {

// The "Updated" marks of the pages stay on: this main actor's time never moves.
MainActor& frozenMainActor() {
    static VirtualMainActor actor;
    return actor;
}

template <typename T>
Binding<T> held(T value) {
    return Binding<T>::constant(std::move(value));
}

void sendEnter(QWidget* widget) {
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(local, widget->mapToGlobal(local), widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &enter);
}

// Shows the page (off screen) so that hover, focus and clicks can be applied to its
// specimens, then lets the hover and fade animations finish before the picture is taken.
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

QString shortcutText() {
    return QStringLiteral("\u2303\u2325C");
}

std::unique_ptr<QWidget> actionButtonsPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    const QSize primarySize(300, 52);
    const QSize secondarySize(300, 46);
    const auto start = [] {
        return new PrimaryActionButton(QStringLiteral("Start"), QStringLiteral("play.fill"), [] {});
    };
    const auto stop = [](bool disabled, bool active) {
        return new SecondaryActionButton(
            QStringLiteral("Stop"), QStringLiteral("stop.fill"), [] {}, disabled, active);
    };
    board->add(QStringLiteral("primary"), start(), primarySize);
    auto* primaryHover = board->add(QStringLiteral("primary, hover"), start(), primarySize);
    board->add(QStringLiteral("primary, disabled"),
               new PrimaryActionButton(
                   QStringLiteral("Start"), QStringLiteral("play.fill"), [] {}, true),
               primarySize);
    auto* primaryFocus =
        board->add(QStringLiteral("primary, keyboard focus"), start(), primarySize);
    board->add(QStringLiteral("secondary"), stop(false, false), secondarySize);
    auto* secondaryHover =
        board->add(QStringLiteral("secondary, hover"), stop(false, false), secondarySize);
    board->add(QStringLiteral("secondary, disabled"), stop(true, false), secondarySize);
    board->add(QStringLiteral("secondary, active"), stop(false, true), secondarySize);
    auto* activeHover =
        board->add(QStringLiteral("secondary, active, hover"), stop(false, true), secondarySize);
    auto* disabledHover =
        board->add(QStringLiteral("primary, disabled, pointer over it"),
                   new PrimaryActionButton(
                       QStringLiteral("Start"), QStringLiteral("play.fill"), [] {}, true),
                   primarySize);
    board->add(QStringLiteral("long title: the button grows"),
               new PrimaryActionButton(QStringLiteral("Start clicking at the pointer now"),
                                       QStringLiteral("play.fill"), [] {}));
    showPage(board.get());
    for (QWidget* widget : {primaryHover, secondaryHover, activeHover, disabledHover})
        sendEnter(widget);
    primaryFocus->setFocus(Qt::TabFocusReason);
    settle();
    return board;
}

std::unique_ptr<QWidget> toggleRowsPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    const QSize row(280, 22);
    board->add(QStringLiteral("checkbox, off"),
               new Checkbox(held(false), QStringLiteral("Play a sound on each click")), row);
    board->add(QStringLiteral("checkbox, on"),
               new Checkbox(held(true), QStringLiteral("Play a sound on each click")), row);
    auto* focused = board->add(
        QStringLiteral("checkbox, keyboard focus"),
        new Checkbox(held(true), QStringLiteral("Only click once the pointer is still")), row);
    board->add(QStringLiteral("radio, not selected"),
               new RadioButton(false, QStringLiteral("Run Until Stopped"), [] {}), row);
    board->add(QStringLiteral("radio, selected"),
               new RadioButton(true, QStringLiteral("Stop After"), [] {}), row);
    board->add(QStringLiteral("radio pair"),
               new RadioButton(true, QStringLiteral("Run Until Stopped"), [] {}), row);
    showPage(board.get());
    focused->setFocus(Qt::TabFocusReason);
    settle();
    return board;
}

std::unique_ptr<QWidget> segmentedTogglePage() {
    auto board = std::make_unique<SnapshotBoard>(1);
    const QSize size(420, 38);
    const auto toggle = [](bool left) {
        return new SegmentedToggle(QStringLiteral("Run Until Stopped"),
                                   QStringLiteral("Stop After"), held(left));
    };
    board->add(QStringLiteral("left selected"), toggle(true), size);
    board->add(QStringLiteral("right selected"), toggle(false), size);
    auto* focused = static_cast<SegmentedToggle*>(board->add(
        QStringLiteral("right selected, keyboard focus on the left"), toggle(false), size));
    showPage(board.get());
    focused->leftSegment()->setFocus(Qt::TabFocusReason);
    settle();
    return board;
}

NumberFieldOptions<double> secondsOptions() {
    NumberFieldOptions<double> options;
    options.suffix = QStringLiteral("sec");
    options.step = 0.05;
    options.formatter = [](double value) { return QString::asprintf("%.2f", value); };
    return options;
}

NumberField<double>* secondsField(double value, NumberFieldOptions<double> options) {
    return new NumberField<double>(held(value), {0.01, 3600}, frozenMainActor(),
                                   std::move(options));
}

std::unique_ptr<QWidget> numberFieldPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    const QSize size(240, 44);
    board->add(QStringLiteral("decimal, suffix, chevrons"), secondsField(0.1, secondsOptions()),
               size);
    auto* focused =
        board->add(QStringLiteral("focused"), secondsField(0.1, secondsOptions()), size);
    auto* pending = static_cast<NumberField<double>*>(board->add(
        QStringLiteral("pending edit: Update"), secondsField(0.1, secondsOptions()), size));
    auto* updated = static_cast<NumberField<double>*>(
        board->add(QStringLiteral("after a changing commit: Updated"),
                   secondsField(0.1, secondsOptions()), size));
    NumberFieldOptions<double> disabledOptions = secondsOptions();
    disabledOptions.disabled = true;
    auto* disabled = static_cast<NumberField<double>*>(board->add(
        QStringLiteral("disabled, text differs"), secondsField(0.1, disabledOptions), size));
    auto* stepperHover = static_cast<NumberField<double>*>(
        board->add(QStringLiteral("chevron up, hover"), secondsField(2.5, secondsOptions()), size));
    NumberFieldOptions<std::int64_t> integerOptions;
    integerOptions.suffix = QStringLiteral("clicks");
    integerOptions.placeholder = QStringLiteral("100");
    board->add(QStringLiteral("integer, no chevrons"),
               new NumberField<std::int64_t>(held<std::int64_t>(100), {1, 1000000},
                                             frozenMainActor(), integerOptions),
               size);
    auto* empty = static_cast<NumberField<std::int64_t>*>(
        board->add(QStringLiteral("placeholder"),
                   new NumberField<std::int64_t>(held<std::int64_t>(100), {1, 1000000},
                                                 frozenMainActor(), integerOptions),
                   size));
    NumberFieldOptions<double> plain;
    board->add(QStringLiteral("no formatter, suffix or step"),
               new NumberField<double>(held(7.0), {0, 10}, frozenMainActor(), plain), size);
    showPage(board.get());
    pending->lineEdit()->setText(QStringLiteral("0.25"));
    updated->lineEdit()->setText(QStringLiteral("0.5"));
    updated->commitWithFlash();
    disabled->lineEdit()->setText(QStringLiteral("0.75"));
    empty->lineEdit()->setText(QString());
    sendEnter(stepperHover->upButton());
    focused->setFocus(Qt::TabFocusReason);
    settle();
    return board;
}

std::unique_ptr<QWidget> mouseButtonSelectPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    const QSize size(220, 38);
    board->add(QStringLiteral("left"), new MouseButtonSelect(held(MouseButton::left)), size);
    board->add(QStringLiteral("right"), new MouseButtonSelect(held(MouseButton::right)), size);
    auto* focused = board->add(QStringLiteral("middle, keyboard focus"),
                               new MouseButtonSelect(held(MouseButton::middle)), size);
    // The open menu is a window of its own; its picture stands in for it on the page.
    auto* owner = new MouseButtonSelect(held(MouseButton::left));
    owner->resize(size);
    QMenu* menu = owner->menu();
    menu->setMinimumWidth(size.width());
    menu->ensurePolished();
    menu->adjustSize();
    const QPixmap menuPicture = menu->grab();
    board->add(QStringLiteral("open menu"),
               new PaintedSpecimen(menuPicture.deviceIndependentSize().toSize(),
                                   [menuPicture](QPainter& painter, const QRectF& rect) {
                                       painter.drawPixmap(rect.topLeft(), menuPicture);
                                   }));
    board->add(QStringLiteral("menu owner"), owner, size);
    showPage(board.get());
    focused->setFocus(Qt::TabFocusReason);
    settle();
    return board;
}

std::unique_ptr<QWidget> hotkeyRecorderPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    const QSize size(300, 38);
    const HotkeyCombo combo{(1u << 18) | (1u << 19), 8, shortcutText().toStdString()};
    board->add(QStringLiteral("no shortcut"),
               new HotkeyRecorder(held<std::optional<HotkeyCombo>>(std::nullopt)), size);
    board->add(QStringLiteral("with shortcut"),
               new HotkeyRecorder(held<std::optional<HotkeyCombo>>(combo)), size);
    auto* recording = static_cast<HotkeyRecorder*>(
        board->add(QStringLiteral("recording"),
                   new HotkeyRecorder(held<std::optional<HotkeyCombo>>(combo)), size));
    auto* focused = static_cast<HotkeyRecorder*>(
        board->add(QStringLiteral("keyboard focus"),
                   new HotkeyRecorder(held<std::optional<HotkeyCombo>>(std::nullopt)), size));
    showPage(board.get());
    recording->field()->click();
    focused->field()->setFocus(Qt::TabFocusReason);
    settle();
    return board;
}

const SnapshotPage actionButtons("controls/action-buttons", actionButtonsPage);
const SnapshotPage toggleRows("controls/toggle-rows", toggleRowsPage);
const SnapshotPage segmentedToggle("controls/segmented-toggle", segmentedTogglePage);
const SnapshotPage numberField("controls/number-field", numberFieldPage);
const SnapshotPage mouseButtonSelect("controls/mouse-button-select", mouseButtonSelectPage);
const SnapshotPage hotkeyRecorder("controls/hotkey-recorder", hotkeyRecorderPage);

} // namespace

} // namespace tolvo::snapshots
