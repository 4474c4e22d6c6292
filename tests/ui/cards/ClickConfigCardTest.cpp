#include "Views/Cards/ClickConfigCard.h"

#include "CardFixture.h"
#include "Models/MouseButton.h"
#include "Toolkit/Font.h"
#include "Views/Controls/MouseButtonSelect.h"
#include "Views/Controls/NumberField.h"
#include "Views/Controls/StepperButton.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <functional>

namespace tolvo {

namespace {

using Edit = std::function<void(CardFixture&, ClickConfigCard&)>;

Edit chooseButton(int row) {
    return [row](CardFixture&, ClickConfigCard& card) {
        card.mouseButtonSelect()->menu()->actions().at(row)->trigger();
    };
}

Edit typeInterval(QString text) {
    return [text](CardFixture&, ClickConfigCard& card) {
        CardFixture::commit(card.intervalField(), text);
    };
}

Edit stepInterval(bool up) {
    return [up](CardFixture&, ClickConfigCard& card) {
        NumberField<double>* field = card.intervalField();
        QTest::mouseClick(up ? static_cast<QWidget*>(field->upButton()) : field->downButton(),
                          Qt::LeftButton);
    };
}

TolvoConfig with(const std::function<void(TolvoConfig&)>& change) {
    TolvoConfig config;
    change(config);
    return config;
}

} // namespace

} // namespace tolvo

// Declared before the first QFETCH uses them.
Q_DECLARE_METATYPE(tolvo::TolvoConfig)
Q_DECLARE_METATYPE(tolvo::Edit)

namespace tolvo {

class ClickConfigCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void defaultConfigurationShowsLeftClickAndSevenSeconds();
    void eachEditWritesOnlyItsField_data();
    void eachEditWritesOnlyItsField();
    void unchangedDisplayTextCommittedOnLeavingStoresTheShownValue();
    void changeFromElsewhereShowsAtOnce();
    void controlsStayEnabledWhileClicking();
};

void ClickConfigCardTest::defaultConfigurationShowsLeftClickAndSevenSeconds() {
    CardFixture f;
    auto* card = f.place(new ClickConfigCard(f.store, f.actor));
    QCOMPARE(card->mouseButtonSelect()->accessibleDescription(), QStringLiteral("Left Click"));
    QCOMPARE(card->intervalField()->text(), QStringLiteral("7.00"));
    const QStringList texts = CardFixture::texts(card);
    for (const char* expected :
         {"Mouse Button", "Click Interval", "Time between each click", "seconds"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
}

void ClickConfigCardTest::eachEditWritesOnlyItsField_data() {
    QTest::addColumn<TolvoConfig>("start");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<TolvoConfig>("expected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("publications");

    const TolvoConfig defaults;
    QTest::newRow("menu: right") << defaults << chooseButton(1)
                                 << with([](auto& c) { c.mouseButton = MouseButton::right; })
                                 << QStringLiteral("7.00") << 1;
    QTest::newRow("menu: middle") << defaults << chooseButton(2)
                                  << with([](auto& c) { c.mouseButton = MouseButton::middle; })
                                  << QStringLiteral("7.00") << 1;
    QTest::newRow("menu: the button already chosen")
        << defaults << chooseButton(0) << defaults << QStringLiteral("7.00") << 1;
    QTest::newRow("0 gives the lower limit")
        << defaults << typeInterval(QStringLiteral("0"))
        << with([](auto& c) { c.clickIntervalSeconds = TolvoConfig::intervalMin; })
        << QStringLiteral("0.01") << 1;
    QTest::newRow("5000 gives the upper limit")
        << defaults << typeInterval(QStringLiteral("5000"))
        << with([](auto& c) { c.clickIntervalSeconds = TolvoConfig::intervalMax; })
        << QStringLiteral("3600.00") << 1;
    QTest::newRow("0.123 is kept unrounded")
        << defaults << typeInterval(QStringLiteral("0.123"))
        << with([](auto& c) { c.clickIntervalSeconds = 0.123; }) << QStringLiteral("0.12") << 1;
    QTest::newRow("letters change nothing") << defaults << typeInterval(QStringLiteral("fast"))
                                            << defaults << QStringLiteral("7.00") << 0;
    QTest::newRow("a decimal comma changes nothing")
        << defaults << typeInterval(QStringLiteral("1,5")) << defaults << QStringLiteral("7.00")
        << 0;
    QTest::newRow("up chevron adds 0.05") << defaults << stepInterval(true) << with([](auto& c) {
        c.clickIntervalSeconds = 7.0 + 0.05;
    }) << QStringLiteral("7.05") << 1;
    QTest::newRow("down chevron at the lower limit stays")
        << with([](auto& c) { c.clickIntervalSeconds = 0.01; }) << stepInterval(false)
        << with([](auto& c) { c.clickIntervalSeconds = 0.01; }) << QStringLiteral("0.01") << 1;
    const auto otherFields = [](TolvoConfig& c) {
        c.stopMode = StopMode::manual;
        c.maxClicks = 5;
        c.startDelaySeconds = 2;
        c.playClickSound = true;
        c.hotkey = HotkeyCombo{0xC0000, 8, "\u2303\u2325C"};
    };
    QTest::newRow("other fields are left as they are")
        << with(otherFields) << chooseButton(2) << with([&](auto& c) {
               otherFields(c);
               c.mouseButton = MouseButton::middle;
           })
        << QStringLiteral("7.00") << 1;
}

void ClickConfigCardTest::eachEditWritesOnlyItsField() {
    QFETCH(TolvoConfig, start);
    QFETCH(Edit, edit);
    QFETCH(TolvoConfig, expected);
    QFETCH(QString, shown);
    QFETCH(int, publications);

    CardFixture f(start);
    auto* card = f.place(new ClickConfigCard(f.store, f.actor));
    f.recordPublications();
    edit(f, *card);
    f.settle();

    QCOMPARE(f.config(), expected);
    // Unusable text writes nothing; every other edit is one publication of the whole record,
    // also when it writes the value already stored.
    QCOMPARE(static_cast<int>(f.published.size()), publications);
    QCOMPARE(card->intervalField()->text(), shown);
    QCOMPARE(card->mouseButtonSelect()->accessibleDescription(),
             QString::fromUtf8(displayName(expected.mouseButton)));
}

void ClickConfigCardTest::unchangedDisplayTextCommittedOnLeavingStoresTheShownValue() {
    CardFixture f;
    auto* card = f.place(new ClickConfigCard(f.store, f.actor));
    CardFixture::commit(card->intervalField(), QStringLiteral("0.123"));
    QCOMPARE(f.config().clickIntervalSeconds, 0.123);
    f.focusThenLeave(card->intervalField());
    QCOMPARE(f.config().clickIntervalSeconds, 0.12);
    QCOMPARE(card->intervalField()->text(), QStringLiteral("0.12"));
}

void ClickConfigCardTest::changeFromElsewhereShowsAtOnce() {
    CardFixture f;
    auto* card = f.place(new ClickConfigCard(f.store, f.actor));
    TolvoConfig replaced;
    replaced.mouseButton = MouseButton::right;
    replaced.clickIntervalSeconds = 2.5;
    f.setConfig(replaced);
    f.settle();
    QCOMPARE(card->mouseButtonSelect()->accessibleDescription(), QStringLiteral("Right Click"));
    QCOMPARE(card->intervalField()->text(), QStringLiteral("2.50"));
}

void ClickConfigCardTest::controlsStayEnabledWhileClicking() {
    for (const double delay : {0.0, 5.0}) {
        TolvoConfig config;
        config.startDelaySeconds = delay;
        CardFixture f(config);
        auto* card = f.place(new ClickConfigCard(f.store, f.actor));
        f.store->start();
        f.settle();
        QCOMPARE(f.runtime().status, delay > 0 ? ClickerStatus::delayed : ClickerStatus::running);
        QVERIFY(card->mouseButtonSelect()->isEnabled());
        QVERIFY(card->intervalField()->isEnabled());
        CardFixture::commit(card->intervalField(), QStringLiteral("1.5"));
        QCOMPARE(f.config().clickIntervalSeconds, 1.5);
        QCOMPARE(f.runtime().status, delay > 0 ? ClickerStatus::delayed : ClickerStatus::running);
    }
}

} // namespace tolvo

QTEST_MAIN(tolvo::ClickConfigCardTest)
#include "ClickConfigCardTest.moc"
