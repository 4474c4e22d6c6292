#include "Views/Cards/StopConditionsCard.h"

#include "CardFixture.h"
#include "PaintSpy.h"
#include "Toolkit/Font.h"
#include "Toolkit/LinearProgressBar.h"
#include "Views/Cards/LiveText.h"
#include "Views/Controls/NumberField.h"
#include "Views/Controls/RadioButton.h"
#include "Views/Controls/SegmentedToggle.h"
#include "Views/Controls/SegmentedToggleSegment.h"
#include "Views/Controls/StepperButton.h"

#include <QLabel>
#include <QTest>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tolvo {

namespace {

using Edit = std::function<void(StopConditionsCard&)>;
// What one publication of the configuration carried in the two fields the card writes.
using Write = std::pair<StopMode, std::optional<std::int64_t>>;
using Writes = std::vector<Write>;

constexpr auto manual = StopMode::manual;
constexpr auto after = StopMode::afterClicks;

TolvoConfig stopConfig(StopMode mode, std::optional<std::int64_t> count) {
    TolvoConfig config;
    config.stopMode = mode;
    config.maxClicks = count;
    return config;
}

Edit clickSegment(bool left) {
    return [left](StopConditionsCard& card) {
        SegmentedToggle* toggle = card.modeToggle();
        QTest::mouseClick(left ? toggle->leftSegment() : toggle->rightSegment(), Qt::LeftButton);
    };
}

Edit clickRadio(bool manualRow) {
    return [manualRow](StopConditionsCard& card) {
        RadioButton* radio = manualRow ? card.manualRadio() : card.afterClicksRadio();
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(9, radio->height() / 2));
    };
}

Edit typeCount(QString text) {
    return [text](StopConditionsCard& card) { CardFixture::commit(card.countField(), text); };
}

Edit stepCount(bool up) {
    return [up](StopConditionsCard& card) {
        NumberField<std::int64_t>* field = card.countField();
        QTest::mouseClick(up ? static_cast<QWidget*>(field->upButton()) : field->downButton(),
                          Qt::LeftButton);
    };
}

Writes writesOf(const std::vector<TolvoConfig>& published) {
    Writes writes;
    for (const TolvoConfig& config : published)
        writes.emplace_back(config.stopMode, config.maxClicks);
    return writes;
}

const QString manualHint = QStringLiteral("Clicking continues until you press Stop or the hotkey.");
const QString afterHint = QStringLiteral("Total number of clicks before automatically stopping.");

} // namespace

} // namespace tolvo

// Declared before the first QFETCH uses them.
Q_DECLARE_METATYPE(tolvo::TolvoConfig)
Q_DECLARE_METATYPE(tolvo::Edit)
Q_DECLARE_METATYPE(tolvo::Writes)

namespace tolvo {

class StopConditionsCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void texts();
    void eachActionWritesModeThenCount_data();
    void eachActionWritesModeThenCount();
    void otherFieldsAreLeftAsTheyAre();
    void rowsFollowTheMode_data();
    void rowsFollowTheMode();
    void missingCountIsShownButNotWritten();
    void progressRowsWhileRunning();
    void noProgressDuringTheStartDelay();
    void progressFollowsTheLiveConfiguration();
    void progressHidesWhenTheRunEnds_data();
    void progressHidesWhenTheRunEnds();
    void nothingIsDisabledWhileRunning();
    void clicksRepaintOnlyTheProgressRows();
};

void StopConditionsCardTest::texts() {
    CardFixture f;
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    const QStringList texts = CardFixture::texts(card);
    QVERIFY(texts.contains(QStringLiteral("clicks")));
    QVERIFY(texts.contains(afterHint));
    QCOMPARE(card->manualRadio()->text(), QStringLiteral("Run until manually stopped"));
    QCOMPARE(card->afterClicksRadio()->text(), QStringLiteral("Stop after"));
    QCOMPARE(card->modeToggle()->leftSegment()->text(), QStringLiteral("Run Until Stopped"));
    QCOMPARE(card->modeToggle()->rightSegment()->text(), QStringLiteral("Stop After"));
    QCOMPARE(card->countField()->text(), QStringLiteral("100"));
}

void StopConditionsCardTest::eachActionWritesModeThenCount_data() {
    QTest::addColumn<TolvoConfig>("start");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Writes>("writes");

    QTest::newRow("segment: run until stopped keeps the count")
        << stopConfig(after, 500) << clickSegment(true) << Writes{{manual, 500}};
    QTest::newRow("segment: stop after fills in a missing count")
        << stopConfig(manual, std::nullopt) << clickSegment(false)
        << Writes{{after, std::nullopt}, {after, 100}};
    QTest::newRow("segment: stop after keeps a count")
        << stopConfig(manual, 500) << clickSegment(false) << Writes{{after, 500}};
    QTest::newRow("segment: the selected one writes again")
        << stopConfig(after, 100) << clickSegment(false) << Writes{{after, 100}};
    QTest::newRow("radio: run until manually stopped")
        << stopConfig(after, 100) << clickRadio(true) << Writes{{manual, 100}};
    QTest::newRow("radio: run until manually stopped, already selected")
        << stopConfig(manual, std::nullopt) << clickRadio(true) << Writes{{manual, std::nullopt}};
    QTest::newRow("radio: stop after fills in a missing count")
        << stopConfig(manual, std::nullopt) << clickRadio(false)
        << Writes{{after, std::nullopt}, {after, 100}};
    QTest::newRow("radio: stop after, already selected, without a count")
        << stopConfig(after, std::nullopt) << clickRadio(false)
        << Writes{{after, std::nullopt}, {after, 100}};
    QTest::newRow("radio: stop after keeps a count")
        << stopConfig(manual, 7) << clickRadio(false) << Writes{{after, 7}};
    QTest::newRow("count: typed") << stopConfig(after, 100) << typeCount(QStringLiteral(" 42 "))
                                  << Writes{{after, 42}};
    QTest::newRow("count: 0 gives the lower limit")
        << stopConfig(after, 100) << typeCount(QStringLiteral("0")) << Writes{{after, 1}};
    QTest::newRow("count: beyond the upper limit")
        << stopConfig(after, 100) << typeCount(QStringLiteral("20000000"))
        << Writes{{after, TolvoConfig::clicksMax}};
    QTest::newRow("count: a decimal writes nothing")
        << stopConfig(after, 100) << typeCount(QStringLiteral("2.5")) << Writes{};
    QTest::newRow("count: the shown 100 committed for a missing count")
        << stopConfig(after, std::nullopt) << typeCount(QStringLiteral("100"))
        << Writes{{after, 100}};
    QTest::newRow("count: up by 10")
        << stopConfig(after, 100) << stepCount(true) << Writes{{after, 110}};
    QTest::newRow("count: down from 5 stops at 1")
        << stopConfig(after, 5) << stepCount(false) << Writes{{after, 1}};
    QTest::newRow("count: up at the upper limit stays")
        << stopConfig(after, TolvoConfig::clicksMax) << stepCount(true)
        << Writes{{after, TolvoConfig::clicksMax}};
    QTest::newRow("count: a missing count steps from the 100 shown")
        << stopConfig(after, std::nullopt) << stepCount(true) << Writes{{after, 110}};
    QTest::newRow("count: disabled in manual mode")
        << stopConfig(manual, 100) << stepCount(true) << Writes{};
}

void StopConditionsCardTest::eachActionWritesModeThenCount() {
    QFETCH(TolvoConfig, start);
    QFETCH(Edit, edit);
    QFETCH(Writes, writes);

    CardFixture f(start);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    f.recordPublications();
    edit(*card);
    f.settle();
    QCOMPARE(writesOf(f.published), writes);
}

void StopConditionsCardTest::otherFieldsAreLeftAsTheyAre() {
    TolvoConfig start = stopConfig(manual, std::nullopt);
    start.mouseButton = MouseButton::right;
    start.clickIntervalSeconds = 0.5;
    start.startDelaySeconds = 3;
    start.requireStationaryMouse = true;
    start.hotkey = HotkeyCombo{0xC0000, 8, "\u2303\u2325C"};
    start.minimizeToTray = true;
    CardFixture f(start);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    clickSegment(false)(*card);
    f.settle();
    CardFixture::commit(card->countField(), QStringLiteral("250"));
    clickRadio(true)(*card);
    TolvoConfig expected = start;
    expected.maxClicks = 250;
    QCOMPARE(f.config(), expected);
}

void StopConditionsCardTest::rowsFollowTheMode_data() {
    QTest::addColumn<TolvoConfig>("start");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("manualShown");

    QTest::newRow("default") << stopConfig(after, 100) << Edit{} << false;
    QTest::newRow("manual, stored") << stopConfig(manual, 100) << Edit{} << true;
    QTest::newRow("to manual by the segment")
        << stopConfig(after, 100) << clickSegment(true) << true;
    QTest::newRow("to manual by the radio") << stopConfig(after, 100) << clickRadio(true) << true;
    QTest::newRow("back to after clicks by the radio")
        << stopConfig(manual, 100) << clickRadio(false) << false;
    QTest::newRow("back to after clicks by the segment")
        << stopConfig(manual, 100) << clickSegment(false) << false;
}

void StopConditionsCardTest::rowsFollowTheMode() {
    QFETCH(TolvoConfig, start);
    QFETCH(Edit, edit);
    QFETCH(bool, manualShown);

    CardFixture f(start);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    if (edit)
        edit(*card);
    f.settle();
    QCOMPARE(card->isManual(), manualShown);
    QCOMPARE(card->hintLabel()->text(), manualShown ? manualHint : afterHint);
    QCOMPARE(card->manualRadio()->isSelected(), manualShown);
    QCOMPARE(card->afterClicksRadio()->isSelected(), !manualShown);
    QCOMPARE(card->modeToggle()->leftSegment()->isChecked(), manualShown);
    QCOMPARE(card->modeToggle()->rightSegment()->isChecked(), !manualShown);
    QCOMPARE(card->countField()->isEnabled(), !manualShown);
    // Switching the mode keeps the count, which shows again.
    QCOMPARE(card->countField()->text(), QStringLiteral("100"));
}

void StopConditionsCardTest::missingCountIsShownButNotWritten() {
    for (const StopMode mode : {after, manual}) {
        CardFixture f(stopConfig(mode, std::nullopt));
        f.recordPublications();
        auto* card = f.place(new StopConditionsCard(f.store, f.actor));
        f.setConfig(stopConfig(mode, std::nullopt));
        f.published.clear();
        f.settle();
        QCOMPARE(card->countField()->text(), QStringLiteral("100"));
        QCOMPARE(card->countField()->isEnabled(), mode == after);
        QVERIFY(f.published.empty());
        QCOMPARE(f.config().maxClicks, std::nullopt);
        if (mode == after)
            QCOMPARE(QString::fromStdString(f.config().validationError().value_or("")),
                     QStringLiteral("Enter the number of clicks before stopping."));
    }
}

void StopConditionsCardTest::progressRowsWhileRunning() {
    TolvoConfig config = stopConfig(after, 100);
    config.clickIntervalSeconds = 1;
    CardFixture f(config);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    QVERIFY(!card->showsProgress());
    QVERIFY(card->progressBar()->isHidden());
    QVERIFY(card->progressLabel()->isHidden());

    f.store->start();
    f.settle();
    QCOMPARE(f.runtime().status, ClickerStatus::running);
    QVERIFY(card->progressBar()->isVisible());
    QVERIFY(card->progressLabel()->isVisible());
    QCOMPARE(card->progressLabel()->text(), QStringLiteral("0 / 100 clicks completed"));
    QCOMPARE(card->progressBar()->value(), 0.0);
    QCOMPARE(card->progressBar()->total(), 100.0);

    f.actor.runUntilIdle();
    f.advanceSeconds(36);
    f.settle();
    QCOMPARE(f.runtime().clicksCompleted, 37);
    QCOMPARE(card->progressLabel()->text(), QStringLiteral("37 / 100 clicks completed"));
    QCOMPARE(card->progressBar()->value(), 37.0);
    QCOMPARE(card->progressBar()->fraction(), 0.37);
}

void StopConditionsCardTest::noProgressDuringTheStartDelay() {
    TolvoConfig config = stopConfig(after, 10);
    config.startDelaySeconds = 2;
    CardFixture f(config);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    f.startRun();
    QCOMPARE(f.runtime().status, ClickerStatus::delayed);
    QVERIFY(card->progressBar()->isHidden());
    QVERIFY(card->progressLabel()->isHidden());

    f.advanceSeconds(2);
    f.settle();
    QCOMPARE(f.runtime().status, ClickerStatus::running);
    QVERIFY(card->progressLabel()->isVisible());
    QCOMPARE(card->progressLabel()->text(),
             QStringLiteral("%1 / 10 clicks completed").arg(f.runtime().clicksCompleted));
}

void StopConditionsCardTest::progressFollowsTheLiveConfiguration() {
    TolvoConfig config = stopConfig(after, 100);
    config.clickIntervalSeconds = 1;
    CardFixture f(config);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    f.store->start();
    f.actor.runUntilIdle();
    f.advanceSeconds(4);
    f.settle();
    QCOMPARE(card->progressLabel()->text(), QStringLiteral("5 / 100 clicks completed"));

    // A new count changes the total at once; the run keeps the limit it started with.
    CardFixture::commit(card->countField(), QStringLiteral("250"));
    f.settle();
    QCOMPARE(card->progressLabel()->text(), QStringLiteral("5 / 250 clicks completed"));
    QCOMPARE(card->progressBar()->total(), 250.0);
    QCOMPARE(f.runtime().clicksRemaining, std::optional<std::int64_t>(95));
    // A count below what is done shows a full bar.
    CardFixture::commit(card->countField(), QStringLiteral("3"));
    f.settle();
    QCOMPARE(card->progressLabel()->text(), QStringLiteral("5 / 3 clicks completed"));
    QCOMPARE(card->progressBar()->fraction(), 1.0);

    // Run until stopped hides the rows, though the run still ends at its limit.
    clickSegment(true)(*card);
    f.settle();
    QCOMPARE(f.runtime().status, ClickerStatus::running);
    QVERIFY(card->progressBar()->isHidden());
    QVERIFY(card->progressLabel()->isHidden());
    f.advanceSeconds(200);
    QCOMPARE(f.runtime().status, ClickerStatus::completed);
    QCOMPARE(f.runtime().clicksCompleted, 100);
}

void StopConditionsCardTest::progressHidesWhenTheRunEnds_data() {
    QTest::addColumn<bool>("complete");
    QTest::newRow("completed") << true;
    QTest::newRow("stopped") << false;
}

void StopConditionsCardTest::progressHidesWhenTheRunEnds() {
    QFETCH(bool, complete);
    TolvoConfig config = stopConfig(after, 3);
    config.clickIntervalSeconds = 1;
    CardFixture f(config);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    f.startRun();
    QVERIFY(card->progressLabel()->isVisible());
    if (complete)
        f.advanceSeconds(5);
    else
        f.store->stop();
    f.settle();
    QCOMPARE(f.runtime().status, complete ? ClickerStatus::completed : ClickerStatus::idle);
    QVERIFY(card->progressBar()->isHidden());
    QVERIFY(card->progressLabel()->isHidden());
}

void StopConditionsCardTest::nothingIsDisabledWhileRunning() {
    TolvoConfig config = stopConfig(after, 100);
    config.clickIntervalSeconds = 1;
    CardFixture f(config);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    f.store->start();
    f.settle();
    for (QWidget* control :
         std::initializer_list<QWidget*>{card->modeToggle(), card->modeToggle()->leftSegment(),
                                         card->modeToggle()->rightSegment(), card->manualRadio(),
                                         card->afterClicksRadio(), card->countField()})
        QVERIFY(control->isEnabled());
    clickRadio(true)(*card);
    QCOMPARE(f.config().stopMode, manual);
}

// A fast run changes the click count on every turn: of the whole card only the progress bar and
// its text repaint, and nothing asks the window to lay itself out again.
void StopConditionsCardTest::clicksRepaintOnlyTheProgressRows() {
    TolvoConfig config = stopConfig(after, 1000);
    config.clickIntervalSeconds = 0.01;
    CardFixture f(config);
    auto* card = f.place(new StopConditionsCard(f.store, f.actor));
    f.startRun();
    QVERIFY(card->progressLabel()->isVisible());
    const std::int64_t before = f.runtime().clicksCompleted;

    PaintSpy spy;
    for (int click = 0; click < 100; ++click) {
        f.advanceSeconds(0.01);
        QCoreApplication::processEvents();
    }
    f.settle();
    QCOMPARE(f.runtime().clicksCompleted, before + 100);
    QCOMPARE(card->progressLabel()->text(),
             QStringLiteral("%1 / 1000 clicks completed").arg(before + 100));

    const auto area = [card](const QWidget* widget) {
        return QRect(widget->mapTo(card, QPoint(0, 0)), widget->size());
    };
    const QRegion progress = QRegion(area(card->progressBar())) + area(card->progressLabel());
    const QRegion painted = spy.paintedIn(card);
    QVERIFY(!painted.isEmpty());
    QVERIFY2(painted.subtracted(progress).isEmpty(),
             qPrintable(QStringLiteral("painted outside the progress rows: %1 of %2 px high")
                            .arg(painted.subtracted(progress).boundingRect().height())
                            .arg(painted.boundingRect().height())));
    QCOMPARE(spy.paints(card->modeToggle()->leftSegment()), 0);
    QCOMPARE(spy.paints(card->afterClicksRadio()), 0);
    QCOMPARE(spy.paints(card->countField()), 0);
    QCOMPARE(spy.layoutRequests(), 0);
}

} // namespace tolvo

QTEST_MAIN(tolvo::StopConditionsCardTest)
#include "StopConditionsCardTest.moc"
