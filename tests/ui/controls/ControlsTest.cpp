#include "Models/HotkeyCombo.h"
#include "Models/MouseButton.h"
#include "Theme/Color.h"
#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Font.h"
#include "Toolkit/ShadowPainter.h"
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
#include "VirtualMainActor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>

namespace tolvo {

namespace {

constexpr int rowWidth = 400;

// Where on a row a click lands, as a share of the row's width.
enum class Spot { marker, text, emptySpace };

QPoint pointOn(const QWidget* row, Spot spot) {
    const int y = row->height() / 2;
    switch (spot) {
    case Spot::marker:
        return {9, y};
    case Spot::text:
        return {40, y};
    case Spot::emptySpace:
        return {row->width() - 4, y};
    }
    return {};
}

void hover(QWidget* widget, bool inside) {
    if (inside) {
        const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
        QEnterEvent enter(local, widget->mapToGlobal(local), widget->mapToGlobal(local));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

// The colour at `point` of the widget drawn over opaque black at scale 1.
QColor colourAt(QWidget* widget, QPoint point) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image.pixelColor(point);
}

// `color` at its opacity over black, as the pixel shows it.
QColor overBlack(const QColor& color) {
    const float a = color.alphaF();
    return QColor::fromRgbF(color.redF() * a, color.greenF() * a, color.blueF() * a);
}

bool near(const QColor& actual, const QColor& expected) {
    constexpr int tolerance = 4;
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// A window of a fixed width holding the widget under test, shown.
struct Host {
    Host() {
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(12, 12, 12, 12);
        window.resize(rowWidth + 24, 300);
    }
    template <typename W>
    W* add(W* widget) {
        layout->addWidget(widget);
        return widget;
    }
    void show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QVBoxLayout* layout = nullptr;
};

} // namespace

} // namespace tolvo

// Declared before the first QFETCH uses them.
Q_DECLARE_METATYPE(tolvo::Spot)

namespace tolvo {

class ControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void checkboxFlipsOnAClickAnywhereOnTheRow_data();
    void checkboxFlipsOnAClickAnywhereOnTheRow();
    void checkboxShowsWhatTheBindingStores();
    void checkboxTogglesWithSpace();
    void radioRunsItsActionOnAClickAnywhereOnTheRow_data();
    void radioRunsItsActionOnAClickAnywhereOnTheRow();
    void radioLookFollowsOnlyItsCaller();

    void segmentedToggleWritesOnEveryClick();
    void segmentedToggleSegmentsShareTheWidthEqually();
    void segmentedToggleFollowsOutsideChanges();

    void actionButtonsRunTheirActionOncePerClick();
    void actionButtonsActivateWithSpaceAndReturn();
    void disabledButtonsIgnoreClicksAndHover();
    void buttonDisabledWhileHoveredKeepsItsHoverLook();
    void secondaryButtonActiveStateAnimates();
    void actionButtonsFillTheWidthAtTheirMinimumHeight();
    void hoverAnimationRendersNoShadowPerFrame();

    void mouseButtonMenuListsThreeRowsAndWrites();

    void controlsHaveAccessibleNamesAndRoles();
    void tabMovesThroughEveryControl();
    void controlsDrawTheirStateColours();
};

void ControlsTest::checkboxFlipsOnAClickAnywhereOnTheRow_data() {
    QTest::addColumn<Spot>("spot");
    QTest::newRow("box") << Spot::marker;
    QTest::newRow("text") << Spot::text;
    QTest::newRow("empty space right of the text") << Spot::emptySpace;
}

void ControlsTest::checkboxFlipsOnAClickAnywhereOnTheRow() {
    QFETCH(Spot, spot);
    Host host;
    bool on = false;
    int writes = 0;
    auto* box = host.add(new Checkbox(Binding<bool>([&] { return on; },
                                                    [&](bool next) {
                                                        on = next;
                                                        ++writes;
                                                    }),
                                      QStringLiteral("Play a sound on each click")));
    host.show();
    QCOMPARE(box->width(), rowWidth);
    QTest::mouseClick(box, Qt::LeftButton, {}, pointOn(box, spot));
    QVERIFY(on);
    QCOMPARE(writes, 1);
    QTest::mouseClick(box, Qt::LeftButton, {}, pointOn(box, spot));
    QVERIFY(!on);
    QCOMPARE(writes, 2);
}

void ControlsTest::checkboxShowsWhatTheBindingStores() {
    Host host;
    // A setter that refuses to switch off, as a caller may decide what a write means.
    bool on = true;
    auto* box = host.add(new Checkbox(Binding<bool>([&] { return on; }, [&](bool) { on = true; }),
                                      QStringLiteral("Always on")));
    host.show();
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(on);
    QVERIFY(box->isChecked());

    on = false;
    box->refresh();
    QVERIFY(!box->isChecked());
}

void ControlsTest::checkboxTogglesWithSpace() {
    Host host;
    bool on = false;
    auto* box = host.add(new Checkbox(
        Binding<bool>([&] { return on; }, [&](bool next) { on = next; }), QStringLiteral("X")));
    host.show();
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(on);
}

void ControlsTest::radioRunsItsActionOnAClickAnywhereOnTheRow_data() {
    checkboxFlipsOnAClickAnywhereOnTheRow_data();
}

void ControlsTest::radioRunsItsActionOnAClickAnywhereOnTheRow() {
    QFETCH(Spot, spot);
    Host host;
    int runs = 0;
    auto* radio =
        host.add(new RadioButton(false, QStringLiteral("Run Until Stopped"), [&] { ++runs; }));
    host.show();
    QTest::mouseClick(radio, Qt::LeftButton, {}, pointOn(radio, spot));
    QCOMPARE(runs, 1);
}

void ControlsTest::radioLookFollowsOnlyItsCaller() {
    Host host;
    int runs = 0;
    auto* selected = host.add(new RadioButton(true, QStringLiteral("A"), [&] { ++runs; }));
    auto* other = host.add(new RadioButton(false, QStringLiteral("B"), [] {}));
    host.show();

    // The selected button runs its action again.
    QTest::mouseClick(selected, Qt::LeftButton);
    QTest::mouseClick(selected, Qt::LeftButton);
    QCOMPARE(runs, 2);
    QVERIFY(selected->isSelected());

    // An action that changes nothing leaves both looks as they were.
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(!other->isSelected());
    QVERIFY(!other->isChecked());
    QVERIFY(selected->isChecked());

    // The caller moves the selection.
    selected->setSelected(false);
    other->setSelected(true);
    QVERIFY(!selected->isChecked());
    QVERIFY(other->isChecked());
}

void ControlsTest::segmentedToggleWritesOnEveryClick() {
    Host host;
    bool left = true;
    QList<bool> writes;
    auto* toggle = host.add(new SegmentedToggle(QStringLiteral("Run Until Stopped"),
                                                QStringLiteral("Stop After"),
                                                Binding<bool>([&] { return left; },
                                                              [&](bool next) {
                                                                  left = next;
                                                                  writes.append(next);
                                                              })));
    host.show();
    // Re-selecting the selected segment writes the same value again.
    QTest::mouseClick(toggle->leftSegment(), Qt::LeftButton);
    QCOMPARE(writes, QList<bool>{true});
    // A click near the segment's edge, away from its text, selects it too.
    QTest::mouseClick(toggle->rightSegment(), Qt::LeftButton, {},
                      QPoint(toggle->rightSegment()->width() - 3, 3));
    QCOMPARE(writes, (QList<bool>{true, false}));
    QVERIFY(!left);
    QTest::mouseClick(toggle->rightSegment(), Qt::LeftButton);
    QCOMPARE(writes, (QList<bool>{true, false, false}));
    QVERIFY(toggle->rightSegment()->isChecked());
    QVERIFY(!toggle->leftSegment()->isChecked());
}

void ControlsTest::segmentedToggleSegmentsShareTheWidthEqually() {
    Host host;
    bool left = true;
    auto* toggle = host.add(
        new SegmentedToggle(QStringLiteral("A much longer left label"), QStringLiteral("R"),
                            Binding<bool>([&] { return left; }, [&](bool next) { left = next; })));
    host.show();
    QVERIFY(qAbs(toggle->leftSegment()->width() - toggle->rightSegment()->width()) <= 1);
    QCOMPARE(toggle->leftSegment()->x() + toggle->leftSegment()->width(),
             toggle->rightSegment()->x());
    QVERIFY(toggle->leftSegment()->height() >= 38);
}

void ControlsTest::segmentedToggleFollowsOutsideChanges() {
    Host host;
    bool left = true;
    auto* toggle = host.add(
        new SegmentedToggle(QStringLiteral("L"), QStringLiteral("R"),
                            Binding<bool>([&] { return left; }, [&](bool next) { left = next; })));
    host.show();
    left = false;
    toggle->refresh();
    // Unanimated: the change did not come from a click here.
    QCOMPARE(toggle->leftAmount(), 0.0);
    QVERIFY(toggle->rightSegment()->isChecked());
}

void ControlsTest::actionButtonsRunTheirActionOncePerClick() {
    Host host;
    int starts = 0;
    int stops = 0;
    auto* start = host.add(new PrimaryActionButton(QStringLiteral("Start"),
                                                   QStringLiteral("play.fill"), [&] { ++starts; }));
    auto* stop = host.add(new SecondaryActionButton(
        QStringLiteral("Stop"), QStringLiteral("stop.fill"), [&] { ++stops; }, false, true));
    host.show();
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(stops, 1);
}

void ControlsTest::actionButtonsActivateWithSpaceAndReturn() {
    Host host;
    int runs = 0;
    auto* start = host.add(new PrimaryActionButton(QStringLiteral("Start"),
                                                   QStringLiteral("play.fill"), [&] { ++runs; }));
    host.show();
    QVERIFY(start->focusPolicy() & Qt::TabFocus);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    QCOMPARE(runs, 1);
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(runs, 2);
}

void ControlsTest::disabledButtonsIgnoreClicksAndHover() {
    Host host;
    int runs = 0;
    auto* primary = host.add(new PrimaryActionButton(
        QStringLiteral("Start"), QStringLiteral("play.fill"), [&] { ++runs; }, true));
    auto* secondary = host.add(new SecondaryActionButton(
        QStringLiteral("Stop"), QStringLiteral("stop.fill"), [&] { ++runs; }, true, false));
    host.show();
    for (ActionButton* button :
         {static_cast<ActionButton*>(primary), static_cast<ActionButton*>(secondary)}) {
        QTest::mouseClick(button, Qt::LeftButton);
        hover(button, true);
        QVERIFY(!button->isHovering());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
    }
    QCOMPARE(runs, 0);

    // Enabled again, the pointer arriving shows the hover look.
    primary->setDisabled(false);
    hover(primary, true);
    QVERIFY(primary->isHovering());
    hover(primary, false);
    QVERIFY(!primary->isHovering());
}

void ControlsTest::buttonDisabledWhileHoveredKeepsItsHoverLook() {
    Host host;
    auto* stop = host.add(
        new SecondaryActionButton(QStringLiteral("Stop"), QStringLiteral("stop.fill"), [] {}));
    host.show();
    hover(stop, true);
    QVERIFY(stop->isHovering());
    stop->setDisabled(true);
    QVERIFY(stop->isHovering());
    hover(stop, false);
    QVERIFY(!stop->isHovering());
}

void ControlsTest::secondaryButtonActiveStateAnimates() {
    Host host;
    auto* stop = host.add(new SecondaryActionButton(
        QStringLiteral("Stop"), QStringLiteral("stop.fill"), [] {}, true, false));
    host.show();
    QVERIFY(!stop->isEnabled());
    stop->setState(false, true);
    QVERIFY(stop->isActive());
    QVERIFY(stop->isEnabled());
    stop->setState(true, false);
    QVERIFY(!stop->isActive());
    QVERIFY(!stop->isEnabled());
}

void ControlsTest::actionButtonsFillTheWidthAtTheirMinimumHeight() {
    Host host;
    auto* start = host.add(
        new PrimaryActionButton(QStringLiteral("Start"), QStringLiteral("play.fill"), [] {}));
    auto* stop = host.add(
        new SecondaryActionButton(QStringLiteral("Stop"), QStringLiteral("stop.fill"), [] {}));
    host.show();
    QCOMPARE(start->width(), rowWidth);
    QCOMPARE(stop->width(), rowWidth);
    QCOMPARE(start->height(), 52);
    QCOMPARE(stop->height(), 46);
}

void ControlsTest::hoverAnimationRendersNoShadowPerFrame() {
    Host host;
    auto* start = host.add(
        new PrimaryActionButton(QStringLiteral("Start"), QStringLiteral("play.fill"), [] {}));
    host.show();
    QTest::qWait(0);
    host.window.repaint();
    const int before = ShadowPainter::renderCount();
    hover(start, true);
    // Painting every frame of the 0.15 s hover change draws only the two cached looks.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            host.window.repaint();
            return ShadowPainter::renderCount() >= before && start->isHovering() &&
                   !start->findChild<AnimatedValue*>()->isAnimating();
        }(),
        2000);
    host.window.repaint();
    QVERIFY(ShadowPainter::renderCount() - before <= 1);
}

void ControlsTest::mouseButtonMenuListsThreeRowsAndWrites() {
    Host host;
    MouseButton selection = MouseButton::right;
    QList<MouseButton> writes;
    auto* select = host.add(new MouseButtonSelect(Binding<MouseButton>([&] { return selection; },
                                                                       [&](MouseButton next) {
                                                                           selection = next;
                                                                           writes.append(next);
                                                                       })));
    host.show();
    const QList<QAction*> rows = select->menu()->actions();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0]->text(), QStringLiteral("Left Click"));
    QCOMPARE(rows[1]->text(), QStringLiteral("Right Click"));
    QCOMPARE(rows[2]->text(), QStringLiteral("Middle Click"));
    QCOMPARE(MouseButtonSelect::icon(MouseButton::right), QStringLiteral("computermouse.fill"));
    QCOMPARE(MouseButtonSelect::icon(MouseButton::left), QStringLiteral("computermouse"));
    QCOMPARE(MouseButtonSelect::icon(MouseButton::middle), QStringLiteral("dot.circle"));

    rows[1]->trigger();
    rows[2]->trigger();
    QCOMPARE(writes, (QList<MouseButton>{MouseButton::right, MouseButton::middle}));
    QCOMPARE(selection, MouseButton::middle);

    QTest::mouseClick(select, Qt::LeftButton);
    QTRY_VERIFY(select->menu()->isVisible());
    select->menu()->close();
}

void ControlsTest::controlsHaveAccessibleNamesAndRoles() {
    Host host;
    bool flag = false;
    MouseButton button = MouseButton::left;
    auto* start = host.add(
        new PrimaryActionButton(QStringLiteral("Start"), QStringLiteral("play.fill"), [] {}));
    auto* box = host.add(new Checkbox(
        Binding<bool>([&] { return flag; }, [&](bool next) { flag = next; }), QStringLiteral("C")));
    auto* radio = host.add(new RadioButton(true, QStringLiteral("R"), [] {}));
    auto* toggle = host.add(
        new SegmentedToggle(QStringLiteral("L"), QStringLiteral("Right"),
                            Binding<bool>([&] { return flag; }, [&](bool next) { flag = next; })));
    auto* select = host.add(new MouseButtonSelect(
        Binding<MouseButton>([&] { return button; }, [&](MouseButton next) { button = next; })));
    host.show();

    const auto check = [](QWidget* widget, QAccessible::Role role, const QString& name) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(a11y != nullptr);
        QCOMPARE(a11y->role(), role);
        QCOMPARE(a11y->text(QAccessible::Name), name);
    };
    check(start, QAccessible::Button, QStringLiteral("Start"));
    check(box, QAccessible::CheckBox, QStringLiteral("C"));
    check(radio, QAccessible::RadioButton, QStringLiteral("R"));
    check(toggle->rightSegment(), QAccessible::RadioButton, QStringLiteral("Right"));
    check(select, QAccessible::Button, QStringLiteral("Mouse button"));
}

void ControlsTest::tabMovesThroughEveryControl() {
    Host host;
    bool flag = false;
    MouseButton button = MouseButton::left;
    std::optional<HotkeyCombo> combo;
    VirtualMainActor actor;
    double seconds = 1;
    auto* box = host.add(new Checkbox(
        Binding<bool>([&] { return flag; }, [&](bool next) { flag = next; }), QStringLiteral("C")));
    auto* radio = host.add(new RadioButton(true, QStringLiteral("R"), [] {}));
    auto* toggle = host.add(
        new SegmentedToggle(QStringLiteral("L"), QStringLiteral("R"),
                            Binding<bool>([&] { return flag; }, [&](bool next) { flag = next; })));
    auto* select = host.add(new MouseButtonSelect(
        Binding<MouseButton>([&] { return button; }, [&](MouseButton next) { button = next; })));
    auto* field = host.add(new NumberField<double>(
        Binding<double>([&] { return seconds; }, [&](double next) { seconds = next; }), {0, 10},
        actor));
    auto* recorder = host.add(new HotkeyRecorder(Binding<std::optional<HotkeyCombo>>(
        [&] { return combo; }, [&](std::optional<HotkeyCombo> next) { combo = next; })));
    auto* start = host.add(
        new PrimaryActionButton(QStringLiteral("Start"), QStringLiteral("play.fill"), [] {}));
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host.window));

    box->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> order{radio,  toggle->leftSegment(), toggle->rightSegment(),
                                select, field->lineEdit(),     recorder->field(),
                                start};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void ControlsTest::controlsDrawTheirStateColours() {
    Host host;
    bool on = true;
    bool off = false;
    auto* checked = host.add(new Checkbox(
        Binding<bool>([&] { return on; }, [&](bool next) { on = next; }), QStringLiteral("On")));
    auto* unchecked = host.add(new Checkbox(
        Binding<bool>([&] { return off; }, [&](bool next) { off = next; }), QStringLiteral("Off")));
    auto* selected = host.add(new RadioButton(true, QStringLiteral("Selected"), [] {}));
    auto* unselected = host.add(new RadioButton(false, QStringLiteral("Not selected"), [] {}));
    bool left = true;
    auto* toggle = host.add(
        new SegmentedToggle(QStringLiteral("L"), QStringLiteral("R"),
                            Binding<bool>([&] { return left; }, [&](bool next) { left = next; })));
    auto* stop = host.add(new SecondaryActionButton(
        QStringLiteral("Stop"), QStringLiteral("stop.fill"), [] {}, false, true));
    auto* idleStop = host.add(
        new SecondaryActionButton(QStringLiteral("Stop"), QStringLiteral("stop.fill"), [] {}));
    host.show();

    const auto middleLeft = [](QWidget* row, int x) { return QPoint(x, row->height() / 2); };
    // The box: accent fill while on (beside the tick), field fill while off.
    QVERIFY(near(colourAt(checked, middleLeft(checked, 3)), Color::accentBlue()));
    QVERIFY(near(colourAt(unchecked, middleLeft(unchecked, 3)), Color::fieldFill()));
    // The selected marker is a 5-point accent ring around a dark centre.
    QVERIFY(near(colourAt(selected, middleLeft(selected, 3)), Color::accentBlue()));
    QVERIFY(near(colourAt(selected, middleLeft(selected, 9)), Color::fieldFill()));
    QVERIFY(near(colourAt(unselected, middleLeft(unselected, 5)), Color::fieldFill()));
    // Selected segment: the soft accent tint; the other: the field fill.
    QVERIFY(
        near(colourAt(toggle->leftSegment(), QPoint(6, 19)), overBlack(Color::accentBlueSoft())));
    QVERIFY(near(colourAt(toggle->rightSegment(), QPoint(6, 19)), Color::fieldFill()));
    // The active secondary button: red at the top fading to 78 % at the bottom, over what is
    // behind it.
    QVERIFY(near(colourAt(stop, QPoint(30, 2)), Color::statusError()));
    QVERIFY(near(colourAt(stop, QPoint(30, stop->height() / 2)),
                 overBlack(Color::opacity(Color::statusError(), 0.89))));
    QVERIFY(near(colourAt(idleStop, QPoint(8, idleStop->height() / 2)), Color::fieldFill()));
}

} // namespace tolvo

QTEST_MAIN(tolvo::ControlsTest)
#include "ControlsTest.moc"
