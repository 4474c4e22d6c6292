#include "Views/Controls/NumberField.h"

#include "Platform/Tasks/MainActor.h"
#include "Toolkit/Font.h"
#include "Views/Controls/NumberFieldUpdateButton.h"
#include "Views/Controls/NumberText.h"
#include "Views/Controls/StepperButton.h"
#include "VirtualMainActor.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<std::int64_t>)

namespace tolvo {

namespace {

using namespace std::chrono_literals;

QString twoDecimals(double value) {
    return QString::asprintf("%.2f", value);
}

// A field in a shown window beside a second input that can take the focus away, over a value
// that counts its writes.
template <typename T>
struct Harness {
    Harness(T initial, ClosedRange<T> range, NumberFieldOptions<T> options)
        : value(initial) {
        auto* layout = new QVBoxLayout(&window);
        field = new NumberField<T>(Binding<T>([this] { return value; },
                                              [this](T next) {
                                                  value = next;
                                                  ++writes;
                                              }),
                                   range, actor, std::move(options), &window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
    }

    void type(const QString& text) { field->lineEdit()->setText(text); }
    void pressReturn() { QTest::keyClick(field->lineEdit(), Qt::Key_Return); }

    VirtualMainActor actor;
    QWidget window;
    NumberField<T>* field = nullptr;
    QLineEdit* other = nullptr;
    T value;
    int writes = 0;
};

NumberFieldOptions<double> decimalOptions() {
    NumberFieldOptions<double> options;
    options.formatter = twoDecimals;
    options.step = 0.05;
    return options;
}

} // namespace

class NumberFieldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void trimsOnlySpacesAndTabs_data();
    void trimsOnlySpacesAndTabs();
    void parsesDecimals_data();
    void parsesDecimals();
    void parsesIntegers_data();
    void parsesIntegers();
    void plainTextForms();

    void commitsDecimalText_data();
    void commitsDecimalText();
    void commitsIntegerText_data();
    void commitsIntegerText();
    void trimmedIntegerCommitShowsTheMarkFor1point4Seconds();
    void secondChangingCommitRestartsTheMark();
    void typingReplacesTheMarkByUpdate();
    void updateButtonAndFocusLossCommit();
    void returnThenFocusLossWritesTheDisplayedNumber();
    void steppersDiscardAPendingEditAndStopAtTheBounds();
    void outsideChangeShowsUnlessFocused();
    void disabledFieldBlocksTypingUpdateAndSteppers();
    void optionalPartsAreAbsentWithoutTheirOptions();
    void pendingMarkOutlivingTheFieldIsHarmless();
};

void NumberFieldTest::trimsOnlySpacesAndTabs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << QStringLiteral("  42  ") << QStringLiteral("42");
    QTest::newRow("tabs") << QStringLiteral("\t42\t") << QStringLiteral("42");
    QTest::newRow("no-break and thin spaces")
        << QStringLiteral("\u00A042\u2009") << QStringLiteral("42");
    QTest::newRow("line breaks stay") << QStringLiteral("\n42\r") << QStringLiteral("\n42\r");
    QTest::newRow("inner space stays") << QStringLiteral(" 4 2 ") << QStringLiteral("4 2");
    QTest::newRow("blank") << QStringLiteral(" \t ") << QString();
}

void NumberFieldTest::trimsOnlySpacesAndTabs() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(trimSpacesAndTabs(text), expected);
}

void NumberFieldTest::parsesDecimals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("whole") << QStringLiteral("7") << std::optional(7.0);
    QTest::newRow("signed decimal") << QStringLiteral("+3.25") << std::optional(3.25);
    QTest::newRow("no leading digit") << QStringLiteral("-.5") << std::optional(-0.5);
    QTest::newRow("trailing point") << QStringLiteral("5.") << std::optional(5.0);
    QTest::newRow("exponent") << QStringLiteral("1.5E2") << std::optional(150.0);
    QTest::newRow("hexadecimal float") << QStringLiteral("0x1.8p1") << std::optional(3.0);
    QTest::newRow("infinity") << QStringLiteral("INF") << std::optional(inf);
    QTest::newRow("negative infinity") << QStringLiteral("-Infinity") << std::optional(-inf);
    QTest::newRow("beyond the double range") << QStringLiteral("1e400") << std::optional(inf);
    QTest::newRow("comma decimal") << QStringLiteral("1,5") << std::optional<double>();
    QTest::newRow("letters") << QStringLiteral("abc") << std::optional<double>();
    QTest::newRow("trailing letters") << QStringLiteral("12abc") << std::optional<double>();
    QTest::newRow("inner space") << QStringLiteral("1 5") << std::optional<double>();
    QTest::newRow("leading line break") << QStringLiteral("\n5") << std::optional<double>();
    QTest::newRow("trailing line break") << QStringLiteral("5\n") << std::optional<double>();
    QTest::newRow("empty") << QString() << std::optional<double>();
    QTest::newRow("sign only") << QStringLiteral("-") << std::optional<double>();
    QTest::newRow("arabic-indic digits") << QStringLiteral("\u0663") << std::optional<double>();
}

void NumberFieldTest::parsesDecimals() {
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(parseNumber<double>(text), expected);
}

void NumberFieldTest::parsesIntegers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int64_t>>("expected");
    using Int = std::optional<std::int64_t>;
    QTest::newRow("digits") << QStringLiteral("42") << Int(42);
    QTest::newRow("plus sign") << QStringLiteral("+42") << Int(42);
    QTest::newRow("minus sign") << QStringLiteral("-42") << Int(-42);
    QTest::newRow("leading zeros") << QStringLiteral("007") << Int(7);
    QTest::newRow("largest") << QStringLiteral("9223372036854775807")
                             << Int(std::numeric_limits<std::int64_t>::max());
    QTest::newRow("smallest") << QStringLiteral("-9223372036854775808")
                              << Int(std::numeric_limits<std::int64_t>::min());
    QTest::newRow("one beyond") << QStringLiteral("9223372036854775808") << Int();
    QTest::newRow("point") << QStringLiteral("2.5") << Int();
    QTest::newRow("exponent") << QStringLiteral("1e3") << Int();
    QTest::newRow("digit separator") << QStringLiteral("1,000") << Int();
    QTest::newRow("double sign") << QStringLiteral("+-5") << Int();
    QTest::newRow("sign only") << QStringLiteral("+") << Int();
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << Int();
    QTest::newRow("empty") << QString() << Int();
}

void NumberFieldTest::parsesIntegers() {
    QFETCH(QString, text);
    QFETCH(std::optional<std::int64_t>, expected);
    QCOMPARE(parseNumber<std::int64_t>(text), expected);
}

void NumberFieldTest::plainTextForms() {
    QCOMPARE(plainNumberText(7.0), QStringLiteral("7.0"));
    QCOMPARE(plainNumberText(0.1), QStringLiteral("0.1"));
    QCOMPARE(plainNumberText(std::int64_t{100}), QStringLiteral("100"));
}

void NumberFieldTest::commitsDecimalText_data() {
    QTest::addColumn<double>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("marked");

    QTest::newRow("7 over 7.00: stored again, no mark")
        << 7.0 << QStringLiteral("7") << 7.0 << 1 << QStringLiteral("7.00") << false;
    QTest::newRow("7.001 over 7.00: stored unrounded, no mark")
        << 7.0 << QStringLiteral("7.001") << 7.001 << 1 << QStringLiteral("7.00") << false;
    QTest::newRow("above the range: the upper bound")
        << 10.0 << QStringLiteral("5000") << 3600.0 << 1 << QStringLiteral("3600.00") << true;
    QTest::newRow("below the range: the lower bound")
        << 10.0 << QStringLiteral("-1") << 0.0 << 1 << QStringLiteral("0.00") << true;
    QTest::newRow("infinity: the upper bound")
        << 10.0 << QStringLiteral("inf") << 3600.0 << 1 << QStringLiteral("3600.00") << true;
    QTest::newRow("negative infinity: the lower bound")
        << 10.0 << QStringLiteral("-INFINITY") << 0.0 << 1 << QStringLiteral("0.00") << true;
    QTest::newRow("hexadecimal float")
        << 10.0 << QStringLiteral("0x1p3") << 8.0 << 1 << QStringLiteral("8.00") << true;
    QTest::newRow("not a number: reverted, nothing written")
        << 10.0 << QStringLiteral("nan") << 10.0 << 0 << QStringLiteral("10.00") << false;
    QTest::newRow("empty: reverted")
        << 10.0 << QString() << 10.0 << 0 << QStringLiteral("10.00") << false;
    QTest::newRow("blank: reverted")
        << 10.0 << QStringLiteral(" \t ") << 10.0 << 0 << QStringLiteral("10.00") << false;
    QTest::newRow("letters: reverted")
        << 10.0 << QStringLiteral("abc") << 10.0 << 0 << QStringLiteral("10.00") << false;
    QTest::newRow("comma decimal: reverted")
        << 10.0 << QStringLiteral("1,5") << 10.0 << 0 << QStringLiteral("10.00") << false;
}

void NumberFieldTest::commitsDecimalText() {
    QFETCH(double, initial);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(int, writes);
    QFETCH(QString, shown);
    QFETCH(bool, marked);

    Harness<double> h(initial, {0, 3600}, decimalOptions());
    h.type(typed);
    h.pressReturn();
    QCOMPARE(h.value, stored);
    QCOMPARE(h.writes, writes);
    QCOMPARE(h.field->text(), shown);
    QCOMPARE(h.field->justUpdated(), marked);
    QCOMPARE(h.field->showsUpdatedMark(), marked);
    QVERIFY(!h.field->hasPendingChange());
}

void NumberFieldTest::commitsIntegerText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal point: reverted")
        << QStringLiteral("2.5") << qint64(100) << QStringLiteral("100");
    QTest::newRow("exponent: reverted")
        << QStringLiteral("1e3") << qint64(100) << QStringLiteral("100");
    QTest::newRow("beyond 64 bits: reverted")
        << QStringLiteral("99999999999999999999") << qint64(100) << QStringLiteral("100");
    QTest::newRow("above the range: clamped")
        << QStringLiteral("9223372036854775807") << qint64(1000000) << QStringLiteral("1000000");
    QTest::newRow("zero: clamped to 1") << QStringLiteral("0") << qint64(1) << QStringLiteral("1");
}

void NumberFieldTest::commitsIntegerText() {
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    QFETCH(QString, shown);
    Harness<std::int64_t> h(100, {1, 1000000}, {});
    h.type(typed);
    h.pressReturn();
    QCOMPARE(h.value, stored);
    QCOMPARE(h.field->text(), shown);
}

void NumberFieldTest::trimmedIntegerCommitShowsTheMarkFor1point4Seconds() {
    Harness<std::int64_t> h(100, {1, 1000000}, {});
    QCOMPARE(h.field->text(), QStringLiteral("100"));
    h.type(QStringLiteral(" 42 "));
    QVERIFY(h.field->showsUpdateButton());
    h.pressReturn();
    QCOMPARE(h.value, std::int64_t{42});
    QCOMPARE(h.field->text(), QStringLiteral("42"));
    QVERIFY(h.field->showsUpdatedMark());
    QVERIFY(!h.field->showsUpdateButton());

    h.actor.advance(1399ms);
    QVERIFY(h.field->justUpdated());
    h.actor.advance(1ms);
    QVERIFY(!h.field->justUpdated());
    QVERIFY(!h.field->showsUpdatedMark());
}

void NumberFieldTest::secondChangingCommitRestartsTheMark() {
    Harness<std::int64_t> h(100, {1, 1000000}, {});
    h.type(QStringLiteral("5"));
    h.pressReturn();
    h.actor.advance(1s);
    h.type(QStringLiteral("6"));
    h.pressReturn();
    // 1.4 s after the first commit the mark stays: the second one restarted it.
    h.actor.advance(1399ms);
    QVERIFY(h.field->justUpdated());
    h.actor.advance(1ms);
    QVERIFY(!h.field->justUpdated());
    QCOMPARE(h.actor.pendingCount(), std::size_t{0});
}

void NumberFieldTest::typingReplacesTheMarkByUpdate() {
    Harness<std::int64_t> h(100, {1, 1000000}, {});
    h.type(QStringLiteral("5"));
    h.pressReturn();
    QVERIFY(h.field->showsUpdatedMark());
    h.actor.advance(1s);
    h.type(QStringLiteral("7"));
    QVERIFY(h.field->showsUpdateButton());
    QVERIFY(!h.field->showsUpdatedMark());
    h.pressReturn();
    QVERIFY(h.field->showsUpdatedMark());
    h.actor.advance(1399ms);
    QVERIFY(h.field->showsUpdatedMark());
    h.actor.advance(1ms);
    QVERIFY(!h.field->showsUpdatedMark());
}

void NumberFieldTest::updateButtonAndFocusLossCommit() {
    Harness<double> h(1.0, {0, 10}, decimalOptions());
    h.field->lineEdit()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.field->lineEdit()->setFocus();
    QTRY_VERIFY(h.field->isFocused());

    h.type(QStringLiteral("2.5"));
    QVERIFY(h.field->showsUpdateButton());
    QTest::mouseClick(h.field->updateButton(), Qt::LeftButton);
    QCOMPARE(h.value, 2.5);
    QVERIFY(h.field->showsUpdatedMark());
    // The click leaves the keyboard focus in the text field.
    QVERIFY(h.field->isFocused());

    // Another window coming to the front does not end the editing.
    h.type(QStringLiteral("3"));
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QTRY_VERIFY(!h.window.isActiveWindow());
    QCOMPARE(h.value, 2.5);
    QApplication::setActiveWindow(&h.window);
    QTRY_VERIFY(h.window.isActiveWindow());
    QCOMPARE(h.field->text(), QStringLiteral("3"));

    h.other->setFocus();
    QTRY_VERIFY(!h.field->isFocused());
    QCOMPARE(h.value, 3.0);
    QCOMPARE(h.field->text(), QStringLiteral("3.00"));
}

void NumberFieldTest::returnThenFocusLossWritesTheDisplayedNumber() {
    Harness<double> h(7.0, {0, 10}, decimalOptions());
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.field->lineEdit()->setFocus();
    QTRY_VERIFY(h.field->isFocused());
    h.type(QStringLiteral("7.001"));
    h.pressReturn();
    QCOMPARE(h.value, 7.001);
    h.other->setFocus();
    QTRY_VERIFY(!h.field->isFocused());
    QCOMPARE(h.value, 7.0);
    QCOMPARE(h.writes, 2);
    QVERIFY(!h.field->justUpdated());

    // A stepped sum is rounded to the display precision by the unedited commit on focus loss.
    h.value = 0.060000000000000005;
    h.field->refresh();
    h.field->lineEdit()->setFocus();
    QTRY_VERIFY(h.field->isFocused());
    h.other->setFocus();
    QTRY_VERIFY(!h.field->isFocused());
    QCOMPARE(h.value, 0.06);
    QVERIFY(!h.field->justUpdated());
}

void NumberFieldTest::steppersDiscardAPendingEditAndStopAtTheBounds() {
    Harness<double> h(0.01, {0.01, 0.11}, decimalOptions());
    h.type(QStringLiteral("0.09"));
    QTest::mouseClick(h.field->upButton(), Qt::LeftButton);
    QCOMPARE(h.value, 0.01 + 0.05);
    QCOMPARE(h.field->text(), QStringLiteral("0.06"));
    QVERIFY(!h.field->hasPendingChange());
    QVERIFY(!h.field->justUpdated());

    QTest::mouseClick(h.field->upButton(), Qt::LeftButton);
    QTest::mouseClick(h.field->upButton(), Qt::LeftButton);
    QCOMPARE(h.value, 0.11);
    const int writes = h.writes;
    QTest::mouseClick(h.field->upButton(), Qt::LeftButton);
    QCOMPARE(h.value, 0.11);
    QCOMPARE(h.writes, writes + 1);

    h.value = 0.01;
    h.field->refresh();
    QTest::mouseClick(h.field->downButton(), Qt::LeftButton);
    QCOMPARE(h.value, 0.01);

    // A not-a-number that got into the value elsewhere is never stepped and written back.
    h.value = std::numeric_limits<double>::quiet_NaN();
    h.field->refresh();
    const int writesBefore = h.writes;
    QTest::mouseClick(h.field->upButton(), Qt::LeftButton);
    QCOMPARE(h.writes, writesBefore);

    // The sum of a value near the 64-bit end and a step does not wrap around.
    Harness<std::int64_t> integer(std::numeric_limits<std::int64_t>::max() - 1,
                                  {0, std::numeric_limits<std::int64_t>::max()},
                                  NumberFieldOptions<std::int64_t>{{}, {}, 10, {}, false});
    QTest::mouseClick(integer.field->upButton(), Qt::LeftButton);
    QCOMPARE(integer.value, std::numeric_limits<std::int64_t>::max());
}

void NumberFieldTest::outsideChangeShowsUnlessFocused() {
    Harness<double> h(1.0, {0, 10}, decimalOptions());
    h.value = 4.0;
    h.field->refresh();
    QCOMPARE(h.field->text(), QStringLiteral("4.00"));

    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.field->lineEdit()->setFocus();
    QTRY_VERIFY(h.field->isFocused());
    h.type(QStringLiteral("5.00"));
    h.value = 6.0;
    h.field->refresh();
    QCOMPARE(h.field->text(), QStringLiteral("5.00"));
    QVERIFY(h.field->showsUpdateButton());
    h.pressReturn();
    QCOMPARE(h.value, 5.0);
    QVERIFY(h.field->showsUpdatedMark());
}

void NumberFieldTest::disabledFieldBlocksTypingUpdateAndSteppers() {
    NumberFieldOptions<double> options = decimalOptions();
    options.disabled = true;
    Harness<double> h(1.0, {0, 10}, options);
    QVERIFY(!h.field->lineEdit()->isEnabled());
    h.type(QStringLiteral("2"));
    QVERIFY(h.field->hasPendingChange());
    QVERIFY(!h.field->showsUpdateButton());
    QTest::mouseClick(h.field->upButton(), Qt::LeftButton);
    QCOMPARE(h.value, 1.0);
    QCOMPARE(h.writes, 0);
}

void NumberFieldTest::optionalPartsAreAbsentWithoutTheirOptions() {
    Harness<std::int64_t> plain(3, {0, 10}, {});
    QVERIFY(plain.field->upButton() == nullptr);
    QVERIFY(plain.field->findChildren<StepperButton*>().isEmpty());
    QCOMPARE(plain.field->text(), QStringLiteral("3"));
}

void NumberFieldTest::pendingMarkOutlivingTheFieldIsHarmless() {
    auto h = std::make_unique<Harness<std::int64_t>>(100, ClosedRange<std::int64_t>{1, 1000},
                                                     NumberFieldOptions<std::int64_t>{});
    h->type(QStringLiteral("5"));
    h->pressReturn();
    VirtualMainActor& actor = h->actor;
    delete h->field;
    actor.advance(2s);
    QCOMPARE(actor.pendingCount(), std::size_t{0});
}

} // namespace tolvo

QTEST_MAIN(tolvo::NumberFieldTest)
#include "NumberFieldTest.moc"
