#include "Views/Cards/AdditionalOptionsCard.h"

#include "CardFixture.h"
#include "Theme/SectionHeader.h"
#include "Toolkit/Font.h"
#include "Views/Controls/Checkbox.h"

#include <QTest>

namespace tolvo {

namespace {

// Where on a check box row a click lands.
enum class Spot { box, text, emptySpace };

QPoint pointOn(const QWidget* row, Spot spot) {
    const int y = row->height() / 2;
    switch (spot) {
    case Spot::box:
        return {9, y};
    case Spot::text:
        return {40, y};
    case Spot::emptySpace:
        return {row->width() - 4, y};
    }
    return {};
}

} // namespace

} // namespace tolvo

// Declared before the first QFETCH uses them.
Q_DECLARE_METATYPE(tolvo::Spot)

namespace tolvo {

class AdditionalOptionsCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void defaultConfigurationHasBothOff();
    void eachBoxWritesOnlyItsFlag_data();
    void eachBoxWritesOnlyItsFlag();
    void changeFromElsewhereShowsAtOnce();
};

void AdditionalOptionsCardTest::defaultConfigurationHasBothOff() {
    CardFixture f;
    auto* card = f.place(new AdditionalOptionsCard(f.store));
    QCOMPARE(card->clickSoundCheckbox()->text(), QStringLiteral("Play click sound"));
    QCOMPARE(card->menuBarCheckbox()->text(), QStringLiteral("Minimize to menu bar"));
    QVERIFY(!card->clickSoundCheckbox()->isChecked());
    QVERIFY(!card->menuBarCheckbox()->isChecked());
    auto* header = card->findChild<SectionHeader*>();
    QVERIFY(header);
    QCOMPARE(header->title(), QStringLiteral("Additional Options"));
    QCOMPARE(header->icon(), QStringLiteral("gearshape.fill"));
    QCOMPARE(header->iconColor(), QColor::fromRgbF(0.77f, 0.4f, 0.98f));
}

void AdditionalOptionsCardTest::eachBoxWritesOnlyItsFlag_data() {
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("initially");
    QTest::addColumn<Spot>("spot");

    for (const bool sound : {true, false}) {
        for (const bool initially : {false, true}) {
            for (const Spot spot : {Spot::box, Spot::text, Spot::emptySpace})
                QTest::addRow("%s, %s, click on the %s", sound ? "click sound" : "menu bar",
                              initially ? "on" : "off",
                              spot == Spot::box    ? "box"
                              : spot == Spot::text ? "text"
                                                   : "empty space")
                    << sound << initially << spot;
        }
    }
}

void AdditionalOptionsCardTest::eachBoxWritesOnlyItsFlag() {
    QFETCH(bool, sound);
    QFETCH(bool, initially);
    QFETCH(Spot, spot);

    TolvoConfig start;
    start.mouseButton = MouseButton::right;
    start.startDelaySeconds = 2;
    start.hotkey = HotkeyCombo{0xC0000, 8, "\u2303\u2325C"};
    (sound ? start.playClickSound : start.minimizeToTray) = initially;
    CardFixture f(start);
    auto* card = f.place(new AdditionalOptionsCard(f.store));
    f.recordPublications();

    Checkbox* box = sound ? card->clickSoundCheckbox() : card->menuBarCheckbox();
    QTest::mouseClick(box, Qt::LeftButton, {}, pointOn(box, spot));
    f.settle();

    TolvoConfig expected = start;
    (sound ? expected.playClickSound : expected.minimizeToTray) = !initially;
    QCOMPARE(f.config(), expected);
    QCOMPARE(f.published.size(), 1u);
    QCOMPARE(box->isChecked(), !initially);
    Checkbox* other = sound ? card->menuBarCheckbox() : card->clickSoundCheckbox();
    QVERIFY(!other->isChecked());
}

void AdditionalOptionsCardTest::changeFromElsewhereShowsAtOnce() {
    CardFixture f;
    auto* card = f.place(new AdditionalOptionsCard(f.store));
    TolvoConfig replaced;
    replaced.playClickSound = true;
    replaced.minimizeToTray = true;
    f.setConfig(replaced);
    f.settle();
    QVERIFY(card->clickSoundCheckbox()->isChecked());
    QVERIFY(card->menuBarCheckbox()->isChecked());
}

} // namespace tolvo

QTEST_MAIN(tolvo::AdditionalOptionsCardTest)
#include "AdditionalOptionsCardTest.moc"
