#include "Views/Cards/StartOptionsCard.h"

#include "CardFixture.h"
#include "Models/HotkeyPreset.h"
#include "Toolkit/Font.h"
#include "Views/Cards/HotkeyPresetMenu.h"
#include "Views/Controls/Checkbox.h"
#include "Views/Controls/HotkeyClearButton.h"
#include "Views/Controls/HotkeyRecorder.h"
#include "Views/Controls/HotkeyRecorderField.h"
#include "Views/Controls/NumberField.h"
#include "Views/Controls/StepperButton.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <functional>
#include <optional>

namespace tolvo {

namespace {

using Edit = std::function<void(StartOptionsCard&)>;

TolvoConfig with(const std::function<void(TolvoConfig&)>& change) {
    TolvoConfig config;
    change(config);
    return config;
}

const HotkeyCombo& preset(int index) {
    return HotkeyPreset::all().at(static_cast<std::size_t>(index)).combo;
}

Edit clickBox(Checkbox* (StartOptionsCard::*box)() const) {
    return [box](StartOptionsCard& card) {
        Checkbox* checkbox = (card.*box)();
        QTest::mouseClick(checkbox, Qt::LeftButton, {}, QPoint(9, checkbox->height() / 2));
    };
}

Edit type(NumberField<double>* (StartOptionsCard::*field)() const, QString text) {
    return [field, text](StartOptionsCard& card) { CardFixture::commit((card.*field)(), text); };
}

Edit step(NumberField<double>* (StartOptionsCard::*field)() const, bool up) {
    return [field, up](StartOptionsCard& card) {
        NumberField<double>* f = (card.*field)();
        QTest::mouseClick(up ? static_cast<QWidget*>(f->upButton()) : f->downButton(),
                          Qt::LeftButton);
    };
}

// The menu's rows in order: the eight shortcuts, the separator, "Clear Hotkey".
Edit chooseMenuRow(int row) {
    return
        [row](StartOptionsCard& card) { card.presetMenu()->menu()->actions().at(row)->trigger(); };
}

constexpr int clearRow = 9;

Edit clearButton() {
    return [](StartOptionsCard& card) {
        QTest::mouseClick(card.recorder()->clearButton(), Qt::LeftButton);
    };
}

const auto delayBox = &StartOptionsCard::delayCheckbox;
const auto delayField = &StartOptionsCard::delayField;
const auto stationaryBox = &StartOptionsCard::stationaryCheckbox;
const auto stationaryField = &StartOptionsCard::stationaryField;

} // namespace

} // namespace tolvo

// Declared before the first QFETCH uses them.
Q_DECLARE_METATYPE(tolvo::TolvoConfig)
Q_DECLARE_METATYPE(tolvo::Edit)

namespace tolvo {

class StartOptionsCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void texts();
    void eachEditWritesOnlyItsField_data();
    void eachEditWritesOnlyItsField();
    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void tickingAndCommittingZeroSwitchTheDelayFieldAtOnce();
    void menuOffersTheReadyMadeShortcuts();
    void chosenShortcutIsRegisteredAtOnce();
    void recordedShortcutIsWrittenAndRegistered();
    void nothingDependsOnTheRunState();
};

void StartOptionsCardTest::texts() {
    CardFixture f;
    auto* card = f.place(new StartOptionsCard(f.store, f.actor));
    const QStringList texts = CardFixture::texts(card);
    for (const char* expected :
         {"Start / Stop Hotkey", "Press keys to record shortcut", "seconds", "for at least",
          "Wait before auto clicking starts",
          "Only click when the cursor has not moved for the chosen duration"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    QCOMPARE(card->delayCheckbox()->text(), QStringLiteral("Start clicking after"));
    QCOMPARE(card->stationaryCheckbox()->text(),
             QStringLiteral("Click only if mouse is stationary"));
    QCOMPARE(card->presetMenu()->toolTip(), QStringLiteral("Choose a preset hotkey"));
}

void StartOptionsCardTest::eachEditWritesOnlyItsField_data() {
    QTest::addColumn<TolvoConfig>("start");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<TolvoConfig>("expected");
    QTest::addColumn<int>("publications");

    const TolvoConfig defaults;
    const auto delay = [](double seconds) {
        return with([seconds](TolvoConfig& c) { c.startDelaySeconds = seconds; });
    };
    const auto stillness = [](bool on, double seconds) {
        return with([on, seconds](TolvoConfig& c) {
            c.requireStationaryMouse = on;
            c.stationarySeconds = seconds;
        });
    };
    QTest::newRow("delay box on at 0 gives 3 s") << defaults << clickBox(delayBox) << delay(3) << 1;
    QTest::newRow("delay box off gives 0") << delay(5) << clickBox(delayBox) << delay(0) << 1;
    QTest::newRow("delay box on from a negative delay gives 3 s")
        << delay(-1) << clickBox(delayBox) << delay(3) << 1;
    QTest::newRow("delay 2.5 typed is kept")
        << delay(3) << type(delayField, QStringLiteral("2.5")) << delay(2.5) << 1;
    QTest::newRow("delay 0 typed")
        << delay(3) << type(delayField, QStringLiteral("0")) << delay(0) << 1;
    QTest::newRow("delay beyond the limit")
        << delay(3) << type(delayField, QStringLiteral("5000")) << delay(3600) << 1;
    QTest::newRow("delay below the limit")
        << delay(3) << type(delayField, QStringLiteral("-4")) << delay(0) << 1;
    QTest::newRow("delay stepped up by 1") << delay(3) << step(delayField, true) << delay(4) << 1;
    QTest::newRow("delay stepped down to 0")
        << delay(1) << step(delayField, false) << delay(0) << 1;
    QTest::newRow("delay field disabled at 0")
        << delay(0) << step(delayField, true) << delay(0) << 0;
    QTest::newRow("stillness box on")
        << defaults << clickBox(stationaryBox) << stillness(true, 1) << 1;
    QTest::newRow("stillness box off")
        << stillness(true, 2) << clickBox(stationaryBox) << stillness(false, 2) << 1;
    QTest::newRow("stillness stepped up by 0.1")
        << stillness(true, 1) << step(stationaryField, true) << stillness(true, 1.0 + 0.1) << 1;
    QTest::newRow("stillness stepped down at the lower limit")
        << stillness(true, 0.1) << step(stationaryField, false) << stillness(true, 0.1) << 1;
    QTest::newRow("stillness 0 typed gives the lower limit")
        << stillness(true, 1) << type(stationaryField, QStringLiteral("0"))
        << stillness(true, TolvoConfig::stationaryMin) << 1;
    QTest::newRow("stillness field disabled while unticked")
        << stillness(false, 1) << step(stationaryField, true) << stillness(false, 1) << 0;
    for (int row = 0; row < 8; ++row)
        QTest::addRow("ready-made shortcut %d", row)
            << defaults << chooseMenuRow(row)
            << with([row](TolvoConfig& c) { c.hotkey = preset(row); }) << 1;
    const TolvoConfig recorded = with([](TolvoConfig& c) {
        c.hotkey = HotkeyCombo{(1u << 20) | (1u << 17), 1, "\u21E7\u2318S"};
    });
    QTest::newRow("ready-made shortcut replaces a recorded one")
        << recorded << chooseMenuRow(2) << with([](TolvoConfig& c) { c.hotkey = preset(2); }) << 1;
    const TolvoConfig chosen = with([](TolvoConfig& c) { c.hotkey = preset(4); });
    QTest::newRow("ready-made shortcut already set writes again")
        << chosen << chooseMenuRow(4) << chosen << 1;
    QTest::newRow("Clear Hotkey") << chosen << chooseMenuRow(clearRow) << defaults << 1;
    QTest::newRow("Clear Hotkey with none set")
        << defaults << chooseMenuRow(clearRow) << defaults << 1;
    QTest::newRow("recorder's clear button") << recorded << clearButton() << defaults << 1;

    const auto others = [](TolvoConfig& c) {
        c.mouseButton = MouseButton::middle;
        c.clickIntervalSeconds = 0.2;
        c.stopMode = StopMode::manual;
        c.maxClicks = std::nullopt;
        c.playClickSound = true;
        c.minimizeToTray = true;
    };
    QTest::newRow("other fields are left as they are")
        << with(others) << clickBox(delayBox) << with([&](TolvoConfig& c) {
               others(c);
               c.startDelaySeconds = 3;
           })
        << 1;
}

void StartOptionsCardTest::eachEditWritesOnlyItsField() {
    QFETCH(TolvoConfig, start);
    QFETCH(Edit, edit);
    QFETCH(TolvoConfig, expected);
    QFETCH(int, publications);

    CardFixture f(start);
    auto* card = f.place(new StartOptionsCard(f.store, f.actor));
    f.recordPublications();
    edit(*card);
    f.settle();
    QCOMPARE(f.config(), expected);
    QCOMPARE(static_cast<int>(f.published.size()), publications);
}

void StartOptionsCardTest::showsTheStoredSettings_data() {
    QTest::addColumn<TolvoConfig>("config");
    QTest::addColumn<bool>("delayTicked");
    QTest::addColumn<bool>("delayEnabled");
    QTest::addColumn<QString>("delayText");
    QTest::addColumn<bool>("stillTicked");
    QTest::addColumn<QString>("stillText");
    QTest::addColumn<QString>("hint");

    const QString record = QStringLiteral("Press keys to record shortcut");
    const QString anywhere = QStringLiteral("Press your hotkey anywhere to start/stop");
    QTest::newRow("default") << TolvoConfig{} << false << false << QStringLiteral("0") << false
                             << QStringLiteral("1.0") << record;
    QTest::newRow("2.5 s shows as 2")
        << with([](TolvoConfig& c) { c.startDelaySeconds = 2.5; }) << true << true
        << QStringLiteral("2") << false << QStringLiteral("1.0") << record;
    QTest::newRow("3.5 s shows as 4")
        << with([](TolvoConfig& c) { c.startDelaySeconds = 3.5; }) << true << true
        << QStringLiteral("4") << false << QStringLiteral("1.0") << record;
    QTest::newRow("negative delay: box off, field on")
        << with([](TolvoConfig& c) { c.startDelaySeconds = -1; }) << false << true
        << QStringLiteral("-1") << false << QStringLiteral("1.0") << record;
    QTest::newRow("stillness 1.25 s shows as 1.2") << with([](TolvoConfig& c) {
        c.requireStationaryMouse = true;
        c.stationarySeconds = 1.25;
    }) << false << false << QStringLiteral("0") << true
                                                   << QStringLiteral("1.2") << record;
    QTest::newRow("with a shortcut")
        << with([](TolvoConfig& c) { c.hotkey = preset(0); }) << false << false
        << QStringLiteral("0") << false << QStringLiteral("1.0") << anywhere;
}

void StartOptionsCardTest::showsTheStoredSettings() {
    QFETCH(TolvoConfig, config);
    QFETCH(bool, delayTicked);
    QFETCH(bool, delayEnabled);
    QFETCH(QString, delayText);
    QFETCH(bool, stillTicked);
    QFETCH(QString, stillText);
    QFETCH(QString, hint);

    // Once when the card is made with it, once when the configuration is replaced under it.
    for (const bool replaced : {false, true}) {
        CardFixture f(replaced ? TolvoConfig{} : config);
        auto* card = f.place(new StartOptionsCard(f.store, f.actor));
        if (replaced) {
            f.setConfig(config);
            f.settle();
        }
        QCOMPARE(card->delayCheckbox()->isChecked(), delayTicked);
        QCOMPARE(card->delayField()->isEnabled(), delayEnabled);
        QCOMPARE(card->delayField()->text(), delayText);
        QCOMPARE(card->stationaryCheckbox()->isChecked(), stillTicked);
        QCOMPARE(card->stationaryField()->isEnabled(), stillTicked);
        QCOMPARE(card->stationaryField()->text(), stillText);
        QCOMPARE(card->hotkeyHint()->text(), hint);
        QCOMPARE(card->hotkeyHelper(), hint);
    }
}

void StartOptionsCardTest::tickingAndCommittingZeroSwitchTheDelayFieldAtOnce() {
    CardFixture f;
    auto* card = f.place(new StartOptionsCard(f.store, f.actor));
    clickBox(delayBox)(*card);
    f.settle();
    QVERIFY(card->delayCheckbox()->isChecked());
    QVERIFY(card->delayField()->isEnabled());
    QCOMPARE(card->delayField()->text(), QStringLiteral("3"));

    CardFixture::commit(card->delayField(), QStringLiteral("0"));
    f.settle();
    QVERIFY(!card->delayCheckbox()->isChecked());
    QVERIFY(!card->delayField()->isEnabled());
    QCOMPARE(card->delayField()->text(), QStringLiteral("0"));

    clickBox(delayBox)(*card);
    f.settle();
    QCOMPARE(f.config().startDelaySeconds, 3.0);
    clickBox(delayBox)(*card);
    f.settle();
    QCOMPARE(f.config().startDelaySeconds, 0.0);
    QVERIFY(!card->delayField()->isEnabled());
}

void StartOptionsCardTest::menuOffersTheReadyMadeShortcuts() {
    CardFixture f;
    auto* card = f.place(new StartOptionsCard(f.store, f.actor));
    const QList<QAction*> rows = card->presetMenu()->menu()->actions();
    QCOMPARE(rows.size(), 10);
    for (int row = 0; row < 8; ++row) {
        QString label = rows.at(row)->text();
        label.replace(QStringLiteral("&&"), QStringLiteral("&"));
        QCOMPARE(label, QString::fromStdString(HotkeyPreset::all().at(std::size_t(row)).label));
    }
    QVERIFY(rows.at(8)->isSeparator());
    QCOMPARE(rows.at(clearRow)->text(), QStringLiteral("Clear Hotkey"));
}

void StartOptionsCardTest::chosenShortcutIsRegisteredAtOnce() {
    CardFixture f;
    auto* card = f.place(new StartOptionsCard(f.store, f.actor));
    f.actor.runUntilIdle();
    const std::size_t before = f.hotkeyService.requested.size();

    chooseMenuRow(1)(*card);
    f.actor.runUntilIdle();
    f.settle();
    QCOMPARE(f.hotkeyService.requested.size(), before + 1);
    QCOMPARE(f.hotkeyService.requested.back().keyCode, preset(1).keyCode);
    QCOMPARE(f.hotkeyService.hotKeys.size(), 1u);
    QCOMPARE(card->hotkeyHint()->text(),
             QStringLiteral("Press your hotkey anywhere to start/stop"));
    QCOMPARE(card->recorder()->fieldText(), QString::fromStdString(preset(1).display));

    // The same shortcut again is written but not registered a second time.
    chooseMenuRow(1)(*card);
    f.actor.runUntilIdle();
    QCOMPARE(f.hotkeyService.requested.size(), before + 1);

    chooseMenuRow(clearRow)(*card);
    f.actor.runUntilIdle();
    f.settle();
    QVERIFY(f.hotkeyService.hotKeys.empty());
    QCOMPARE(card->hotkeyHint()->text(), QStringLiteral("Press keys to record shortcut"));
}

void StartOptionsCardTest::recordedShortcutIsWrittenAndRegistered() {
    CardFixture f;
    auto* card = f.place(new StartOptionsCard(f.store, f.actor));
    f.elsewhere->setFocus();
    QTest::mouseClick(card->recorder()->field(), Qt::LeftButton);
    QVERIFY(card->recorder()->isRecording());

    // Control-Option-C as the X server delivers it: X keycode 54, Control and Mod1 held.
    constexpr quint32 xC = 54;
    constexpr quint32 xControlAndMod1 = (1u << 2) | (1u << 3);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, xC, 0,
                    xControlAndMod1, QStringLiteral("\x03"));
    QApplication::sendEvent(f.elsewhere, &press);
    f.actor.runUntilIdle();
    f.settle();

    QVERIFY(!card->recorder()->isRecording());
    QVERIFY(f.config().hotkey.has_value());
    QCOMPARE(QString::fromStdString(f.config().hotkey->display), QStringLiteral("\u2303\u2325C"));
    QCOMPARE(f.hotkeyService.hotKeys.size(), 1u);
    QCOMPARE(card->hotkeyHint()->text(),
             QStringLiteral("Press your hotkey anywhere to start/stop"));
}

void StartOptionsCardTest::nothingDependsOnTheRunState() {
    TolvoConfig config;
    config.startDelaySeconds = 5;
    config.requireStationaryMouse = true;
    CardFixture f(config);
    auto* card = f.place(new StartOptionsCard(f.store, f.actor));
    f.startRun();
    QCOMPARE(f.runtime().status, ClickerStatus::delayed);
    for (QWidget* control : std::initializer_list<QWidget*>{
             card->recorder(), card->recorder()->field(), card->presetMenu(), card->delayCheckbox(),
             card->delayField(), card->stationaryCheckbox(), card->stationaryField()})
        QVERIFY(control->isEnabled());
    const int refreshes = card->refreshCount();
    f.advanceSeconds(3);
    f.settle();
    QCOMPARE(card->refreshCount(), refreshes);
}

} // namespace tolvo

QTEST_MAIN(tolvo::StartOptionsCardTest)
#include "StartOptionsCardTest.moc"
