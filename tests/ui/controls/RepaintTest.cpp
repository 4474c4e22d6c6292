#include "../cards/PaintSpy.h"
#include "Models/MouseButton.h"
#include "Theme/Color.h"
#include "Toolkit/Font.h"
#include "Toolkit/FontWeight.h"
#include "Toolkit/LinearProgressBar.h"
#include "Views/Cards/CardText.h"
#include "Views/Cards/LiveText.h"
#include "Views/Controls/Checkbox.h"
#include "Views/Controls/MouseButtonSelect.h"
#include "Views/Controls/NumberField.h"
#include "Views/Controls/RadioButton.h"
#include "Views/Controls/SegmentedToggle.h"
#include "Views/Controls/SegmentedToggleSegment.h"
#include "VirtualMainActor.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <cstdint>
#include <functional>
#include <memory>

namespace tolvo {

namespace {

// A control in a shown window, with what sets its shown value again and what sets a new one.
struct Specimen {
    QWidget* widget = nullptr;
    std::function<void()> setSame;
    std::function<void()> setNew;
};

// What the bindings of a specimen read and write.
struct Values {
    bool flag = false;
    std::int64_t number = 100;
    MouseButton button = MouseButton::left;
};

using Make = std::function<Specimen(Values&, MainActor&)>;

template <typename T>
Binding<T> bound(T& value) {
    return Binding<T>([&value] { return value; }, [&value](T next) { value = next; });
}

const QString oneLine = QStringLiteral("Clicked 37 times");
const QString twoLines =
    QStringLiteral("Clicked 37 times, and then a great many times more than that");
const QString threeLines = QStringLiteral(
    "Clicked 37 times, and then a great many times more than that, and still it goes on clicking");

// A window of a fixed width holding `content` over a stretch, so that its layout decides the
// content's height.
struct Host {
    explicit Host(QWidget* content, int width = 240) {
        auto* layout = new QVBoxLayout(&window);
        elsewhere = new QLineEdit(&window);
        layout->addWidget(elsewhere);
        content->setParent(&window);
        layout->addWidget(content);
        layout->addStretch(1);
        window.setFixedWidth(width);
        window.show();
        QApplication::setActiveWindow(&window);
        elsewhere->setFocus();
    }
    QWidget window;
    QLineEdit* elsewhere;
};

void settle() {
    QVERIFY(QTest::qWaitFor([] {
        QCoreApplication::processEvents();
        return true;
    }));
    QTest::qWait(50);
}

QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

} // namespace tolvo

Q_DECLARE_METATYPE(tolvo::Make)

namespace tolvo {

class RepaintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void aControlRepaintsOnlyForANewValue_data();
    void aControlRepaintsOnlyForANewValue();
    void aTextRelayoutsOnlyForANewHeight_data();
    void aTextRelayoutsOnlyForANewHeight();
    void aTextDrawsLikeAPlainLabel_data();
    void aTextDrawsLikeAPlainLabel();
};

void RepaintTest::aControlRepaintsOnlyForANewValue_data() {
    QTest::addColumn<Make>("make");

    QTest::newRow("radio button") << Make([](Values&, MainActor&) {
        auto* radio = new RadioButton(false, QStringLiteral("Stop after"), [] {});
        return Specimen{radio, [radio] { radio->setSelected(false); },
                        [radio] { radio->setSelected(true); }};
    });
    QTest::newRow("segmented toggle") << Make([](Values& v, MainActor&) {
        auto* toggle =
            new SegmentedToggle(QStringLiteral("Left"), QStringLiteral("Right"), bound(v.flag));
        return Specimen{toggle, [toggle] { toggle->refresh(); },
                        [toggle, &v] {
                            v.flag = true;
                            toggle->refresh();
                        }};
    });
    QTest::newRow("checkbox") << Make([](Values& v, MainActor&) {
        auto* box = new Checkbox(bound(v.flag), QStringLiteral("Play click sound"));
        return Specimen{box, [box] { box->refresh(); },
                        [box, &v] {
                            v.flag = true;
                            box->refresh();
                        }};
    });
    QTest::newRow("number field") << Make([](Values& v, MainActor& actor) {
        NumberFieldOptions<std::int64_t> options;
        options.step = 10;
        auto* field = new NumberField<std::int64_t>(bound(v.number), {1, 10000000}, actor, options);
        return Specimen{field, [field] { field->refresh(); },
                        [field, &v] {
                            v.number = 250;
                            field->refresh();
                        }};
    });
    QTest::newRow("mouse-button menu") << Make([](Values& v, MainActor&) {
        auto* select = new MouseButtonSelect(bound(v.button));
        return Specimen{select, [select] { select->refresh(); },
                        [select, &v] {
                            v.button = MouseButton::right;
                            select->refresh();
                        }};
    });
    QTest::newRow("progress bar") << Make([](Values&, MainActor&) {
        auto* bar = new LinearProgressBar(Color::accentBlue());
        bar->setProgress(1, 10);
        return Specimen{bar, [bar] { bar->setProgress(1, 10); },
                        [bar] { bar->setProgress(2, 10); }};
    });
    QTest::newRow("progress bar, a step too small to see") << Make([](Values&, MainActor&) {
        auto* bar = new LinearProgressBar(Color::accentBlue());
        bar->setProgress(1, 10'000'000);
        return Specimen{bar, [bar] { bar->setProgress(2, 10'000'000); },
                        [bar] { bar->setProgress(100'000, 10'000'000); }};
    });
    QTest::newRow("live text") << Make([](Values&, MainActor&) {
        auto* text = new LiveText(oneLine, 13, FontWeight::medium, Color::textSecondary());
        return Specimen{text, [text] { text->setText(oneLine); },
                        [text] { text->setText(QStringLiteral("Clicked 38 times")); }};
    });
}

// Setting the value a control already shows repaints nothing; a new value repaints the control
// (the spy sees it), and neither asks for a new layout.
void RepaintTest::aControlRepaintsOnlyForANewValue() {
    QFETCH(Make, make);
    Values values;
    VirtualMainActor actor;
    const Specimen specimen = make(values, actor);
    Host host(specimen.widget);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    settle();

    PaintSpy spy;
    specimen.setSame();
    settle();
    QCOMPARE(spy.paintsIn(specimen.widget), 0);
    QCOMPARE(spy.layoutRequests(), 0);

    specimen.setNew();
    settle();
    QVERIFY(spy.paintsIn(specimen.widget) > 0);
}

void RepaintTest::aTextRelayoutsOnlyForANewHeight_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("relayout");

    QTest::newRow("one line, the same text") << false << oneLine << oneLine << false;
    QTest::newRow("one line, a longer text that fits")
        << false << QStringLiteral("9 / 100 clicks completed")
        << QStringLiteral("10 / 100 clicks completed") << false;
    QTest::newRow("one line, a shorter text")
        << false << oneLine << QStringLiteral("Ready") << false;
    QTest::newRow("one line, a text wider than its room") << false << oneLine << threeLines << true;
    QTest::newRow("wrapped, the same text") << true << twoLines << twoLines << false;
    QTest::newRow("wrapped, another text of as many lines")
        << true << oneLine << QStringLiteral("Clicked 38 times") << false;
    QTest::newRow("wrapped, one line more") << true << oneLine << twoLines << true;
    QTest::newRow("wrapped, one line fewer") << true << threeLines << twoLines << true;
}

// A new text repaints the text; the window lays itself out again only when the text needs
// another height (or, unwrapped, more width than it has), and the text always ends up with the
// height its lines need.
void RepaintTest::aTextRelayoutsOnlyForANewHeight() {
    QFETCH(bool, wrap);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, relayout);

    auto* text = new LiveText(from, 13, FontWeight::medium, Color::textSecondary());
    text->setWordWrap(wrap);
    Host host(text);
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    settle();
    QCOMPARE(text->height(),
             wrap ? text->heightForWidth(text->width()) : text->sizeHint().height());

    PaintSpy spy;
    text->setText(to);
    settle();
    QCOMPARE(text->text(), to);
    QCOMPARE(spy.layoutRequests() > 0, relayout);
    QCOMPARE(spy.paintsIn(text) > 0, from != to);
    QCOMPARE(text->height(),
             wrap ? text->heightForWidth(text->width()) : text->sizeHint().height());
}

void RepaintTest::aTextDrawsLikeAPlainLabel_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("text");

    QTest::newRow("one line") << false << QStringLiteral("37 / 100 clicks completed");
    QTest::newRow("wrapped") << true << threeLines;
}

// The text takes the place of a plain label of the cards: the same size and the same pixels.
void RepaintTest::aTextDrawsLikeAPlainLabel() {
    QFETCH(bool, wrap);
    QFETCH(QString, text);

    auto* live = new LiveText(text, 13, FontWeight::medium, Color::textSecondary());
    live->setWordWrap(wrap);
    QLabel* label = cardText(text, 13, FontWeight::medium, Color::textSecondary());
    label->setWordWrap(wrap);
    Host liveHost(live);
    Host labelHost(label);
    QVERIFY(QTest::qWaitForWindowExposed(&liveHost.window));
    QVERIFY(QTest::qWaitForWindowExposed(&labelHost.window));
    settle();

    QCOMPARE(live->geometry(), label->geometry());
    QCOMPARE(live->sizeHint().height(), label->sizeHint().height());
    QCOMPARE(live->heightForWidth(200), label->heightForWidth(200));
    QCOMPARE(picture(live), picture(label));
}

} // namespace tolvo

QTEST_MAIN(tolvo::RepaintTest)
#include "RepaintTest.moc"
