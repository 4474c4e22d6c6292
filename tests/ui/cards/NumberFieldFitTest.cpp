#include "CardFixture.h"
#include "Toolkit/Font.h"
#include "Views/Cards/ClickConfigCard.h"
#include "Views/Cards/StartOptionsCard.h"
#include "Views/Cards/StopConditionsCard.h"
#include "Views/Controls/NumberField.h"
#include "Views/Controls/NumberFieldUpdateButton.h"
#include "Views/Controls/NumberFieldUpdatedMark.h"
#include "Views/Controls/StepperButton.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <functional>

namespace tolvo {

namespace {

// Places the card that holds a field in the fixture and hands back that field.
using PlaceField = std::function<NumberFieldBase*(CardFixture&)>;

NumberFieldBase* intervalField(CardFixture& f) {
    return f.place(new ClickConfigCard(f.store, f.actor))->intervalField();
}

NumberFieldBase* countField(CardFixture& f) {
    return f.place(new StopConditionsCard(f.store, f.actor))->countField();
}

NumberFieldBase* delayField(CardFixture& f) {
    return f.place(new StartOptionsCard(f.store, f.actor))->delayField();
}

NumberFieldBase* stationaryField(CardFixture& f) {
    return f.place(new StartOptionsCard(f.store, f.actor))->stationaryField();
}

// The configuration with every field at the given end of its range.
TolvoConfig atLimits(bool upper) {
    TolvoConfig config;
    config.clickIntervalSeconds = upper ? TolvoConfig::intervalMax : 1;
    config.stopMode = StopMode::afterClicks;
    config.maxClicks = upper ? TolvoConfig::clicksMax : 1;
    config.startDelaySeconds = upper ? TolvoConfig::delayMax : 1;
    config.requireStationaryMouse = true;
    config.stationarySeconds = upper ? TolvoConfig::stationaryMax : 1;
    return config;
}

// A line edit keeps a margin of 2 pixels on either side of its text, and a pixel for the
// cursor; a text that fits the rest is shown whole from its start.
constexpr int lineEditMargin = 2;

bool shownWhole(const QLineEdit* edit) {
    const int used =
        static_cast<int>(std::lround(QFontMetricsF(edit->font()).horizontalAdvance(edit->text()))) +
        1;
    return used <= edit->contentsRect().width() - 2 * lineEditMargin;
}

QRect geometryIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

} // namespace tolvo

Q_DECLARE_METATYPE(tolvo::PlaceField)

namespace tolvo {

class NumberFieldFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }
    void theNumberAndItsMarksFit_data();
    void theNumberAndItsMarksFit();
};

void NumberFieldFitTest::theNumberAndItsMarksFit_data() {
    QTest::addColumn<PlaceField>("place");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<QString>("shown");

    struct FieldRow {
        const char* name;
        PlaceField place;
        QString longest;
        QString beyond;
    };
    const FieldRow fields[] = {
        {"interval", intervalField, QStringLiteral("3599.99"), QStringLiteral("5000")},
        {"count", countField, QStringLiteral("10000000"), QStringLiteral("20000000")},
        {"delay", delayField, QStringLiteral("3600"), QStringLiteral("5000")},
        {"stationary", stationaryField, QStringLiteral("3599.9"), QStringLiteral("5000")},
    };
    const QString upperText[] = {QStringLiteral("3600.00"), QStringLiteral("10000000"),
                                 QStringLiteral("3600"), QStringLiteral("3600.0")};
    int index = 0;
    for (const FieldRow& field : fields) {
        const QString top = upperText[index++];
        QTest::addRow("%s: the largest value", field.name)
            << field.place << true << QString() << false << top;
        QTest::addRow("%s: the longest number pending", field.name)
            << field.place << false << field.longest << false << field.longest;
        QTest::addRow("%s: beyond the limit, just committed", field.name)
            << field.place << false << field.beyond << true << top;
    }
    QTest::newRow("count: a seven-digit number pending")
        << PlaceField(countField) << false << QStringLiteral("1234567") << false
        << QStringLiteral("1234567");
}

// At the width its card gives it, a field shows its whole number, also beside the "Update"
// button or the "Updated" mark, and neither of those is cut off.
void NumberFieldFitTest::theNumberAndItsMarksFit() {
    QFETCH(PlaceField, place);
    QFETCH(bool, upper);
    QFETCH(QString, typed);
    QFETCH(bool, commit);
    QFETCH(QString, shown);

    CardFixture f(atLimits(upper));
    NumberFieldBase* field = place(f);
    if (field->maximumWidth() < QWIDGETSIZE_MAX)
        QCOMPARE(field->width(), field->maximumWidth());
    if (!typed.isEmpty()) {
        field->lineEdit()->setFocus(Qt::MouseFocusReason);
        field->lineEdit()->setText(typed);
        if (commit)
            QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    }
    f.settle();
    // Past the accessories' fade.
    QTest::qWait(250);

    QLineEdit* edit = field->lineEdit();
    QCOMPARE(edit->text(), shown);
    QVERIFY2(
        shownWhole(edit),
        qPrintable(
            QStringLiteral("%1 in a text field %2 wide").arg(edit->text()).arg(edit->width())));

    QWidget* accessory = nullptr;
    if (!typed.isEmpty())
        accessory = commit ? static_cast<QWidget*>(field->updatedMark()) : field->updateButton();
    if (!accessory)
        return;
    QVERIFY(accessory->isVisible());
    const QRect box = geometryIn(accessory, field);
    QVERIFY2(box.width() >= accessory->sizeHint().width() &&
                 box.height() >= accessory->sizeHint().height(),
             qPrintable(QStringLiteral("%1x%2 for %3x%4")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(accessory->sizeHint().width())
                            .arg(accessory->sizeHint().height())));
    QVERIFY(field->rect().contains(box));
    QVERIFY(!box.intersects(geometryIn(edit, field)));
    // The chevrons may make way for it, but never lie under it.
    if (field->upButton() && field->upButton()->isVisible())
        QVERIFY(!box.intersects(geometryIn(field->upButton(), field)));
}

} // namespace tolvo

QTEST_MAIN(tolvo::NumberFieldFitTest)
#include "NumberFieldFitTest.moc"
