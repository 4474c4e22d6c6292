#include "Views/Cards/StatusCard.h"

#include "../cards/PaintSpy.h"
#include "Pixels.h"
#include "Services/PermissionChecker.h"
#include "StoreHarness.h"
#include "Theme/CardBackground.h"
#include "Theme/Color.h"
#include "Toolkit/Font.h"
#include "Views/Cards/LiveText.h"
#include "Views/Cards/PermissionButton.h"
#include "Views/Cards/StatusDot.h"
#include "Views/Cards/StatusHeadline.h"
#include "Views/DragonAnimationView.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(tolvo::ClickerStatus)

namespace tolvo {

namespace {

// The ways the store reaches each status it enters.
enum class Scene {
    initial,
    countdown,
    countdownLastSecond,
    runningUntilStopped,
    runningToALimit,
    waitingForStillness,
    completed,
    invalidConfig,
    noPermission,
};

constexpr int cardWidth = 360;

QRect geometryIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

class StatusCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }
    void init();
    void cleanup();
    void everyStatusHasItsColour_data();
    void everyStatusHasItsColour();
    void showsTheRunState_data();
    void showsTheRunState();
    void laysOutItsRows();
    void permissionButtonFollowsTheFlag();
    void permissionButtonAsksTheStoreOnce();
    void longStatusLineWrapsAndGrowsTheCard();
    void aFastRunRefreshesOncePerTurn();
    void aFastRunRedrawsAtFrameRate();
    void onlyTheHeadlineAnimatesAStatusChange();
    void clicksRepaintOnlyTheStatusLine();

private:
    void makeCard();
    // Makes the store the scene starts from, then takes it there.
    void prepare(Scene scene);
    void drive(Scene scene);
    void settle();
    // Gives the card its height for the column's width, as the window's layout does.
    void layOut();

    std::unique_ptr<StoreHarness> m_harness;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<StatusCard> m_card;
};

void StatusCardTest::init() {
    m_harness = std::make_unique<StoreHarness>();
}

void StatusCardTest::cleanup() {
    m_card.reset();
    m_host.reset();
    m_harness.reset();
}

void StatusCardTest::makeCard() {
    if (!m_harness->store) {
        m_harness->makeStore();
    }
    // In a window of its own, as in the main window: the card's shadow needs a surface.
    m_host = std::make_unique<QWidget>();
    m_host->resize(cardWidth + 80, 800);
    m_card = std::make_unique<StatusCard>(m_harness->store, m_host.get());
    m_card->move(40, 40);
    layOut();
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

// Lets the card catch up with the store and lays it out at its height for the width.
void StatusCardTest::settle() {
    QTRY_VERIFY(!m_card->isRefreshPending());
    QCoreApplication::processEvents();
    layOut();
    QCoreApplication::processEvents();
}

void StatusCardTest::layOut() {
    const int height = m_card->heightForWidth(cardWidth);
    m_card->resize(cardWidth, height > 0 ? height : m_card->sizeHint().height());
}

void StatusCardTest::prepare(Scene scene) {
    if (scene == Scene::noPermission) {
        m_harness->trust.trusted = false;
    }
    m_harness->makeStore();
}

void StatusCardTest::drive(Scene scene) {
    StoreHarness& h = *m_harness;
    switch (scene) {
    case Scene::initial:
        break;
    case Scene::countdown: {
        TolvoConfig config = StoreHarness::runConfig(1.0, 10);
        config.startDelaySeconds = 3;
        h.setConfig(config);
        h.store->start();
        h.actor.runUntilIdle();
        break;
    }
    case Scene::countdownLastSecond: {
        TolvoConfig config = StoreHarness::runConfig(1.0, 10);
        config.startDelaySeconds = 3;
        h.setConfig(config);
        h.store->start();
        h.actor.advance(2500ms);
        break;
    }
    case Scene::runningUntilStopped:
        h.setConfig(StoreHarness::runConfig(1.0, std::nullopt));
        h.store->start();
        h.actor.advance(1500ms);
        break;
    case Scene::runningToALimit:
        h.setConfig(StoreHarness::runConfig(1.0, 100));
        h.store->start();
        h.actor.advance(2500ms);
        break;
    case Scene::waitingForStillness: {
        TolvoConfig config = StoreHarness::runConfig(1.0, 100);
        config.requireStationaryMouse = true;
        config.stationarySeconds = 5;
        h.setConfig(config);
        h.store->start();
        h.actor.advance(1500ms);
        break;
    }
    case Scene::completed:
        h.setConfig(StoreHarness::runConfig(0.5, 2));
        h.store->start();
        h.actor.advance(5s);
        break;
    case Scene::invalidConfig: {
        TolvoConfig config = StoreHarness::runConfig(1.0, std::nullopt);
        config.stopMode = StopMode::afterClicks;
        h.setConfig(config);
        h.store->start();
        break;
    }
    case Scene::noPermission:
        h.store->start();
        break;
    }
}

void StatusCardTest::everyStatusHasItsColour_data() {
    QTest::addColumn<ClickerStatus>("status");
    QTest::addColumn<QColor>("color");
    QTest::newRow("idle") << ClickerStatus::idle << Color::statusIdle();
    QTest::newRow("arming") << ClickerStatus::arming << Color::statusArming();
    QTest::newRow("delayed") << ClickerStatus::delayed << Color::statusDelayed();
    QTest::newRow("running") << ClickerStatus::running << Color::statusRunning();
    QTest::newRow("paused") << ClickerStatus::paused << Color::statusPaused();
    QTest::newRow("completed") << ClickerStatus::completed << Color::statusCompleted();
    QTest::newRow("error") << ClickerStatus::error << Color::statusError();
}

// Arming and paused are never entered, so only their table rows can be checked.
void StatusCardTest::everyStatusHasItsColour() {
    QFETCH(ClickerStatus, status);
    QFETCH(QColor, color);
    QCOMPARE(StatusCard::statusColor(status), color);
}

void StatusCardTest::showsTheRunState_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("statusLine");
    QTest::addColumn<QColor>("dot");
    QTest::addColumn<bool>("flying");
    QTest::addColumn<bool>("permissionButton");

    const QString permission = QString::fromStdString(PermissionChecker::permissionErrorMessage());
    QTest::newRow("idle") << Scene::initial << u"Ready"_qs << u"Clicking is stopped"_qs
                          << Color::statusIdle() << false << false;
    QTest::newRow("countdown") << Scene::countdown << u"Delayed Start"_qs
                               << u"Starting in 3 seconds"_qs << Color::statusDelayed() << true
                               << false;
    QTest::newRow("countdown, last second")
        << Scene::countdownLastSecond << u"Delayed Start"_qs << u"Starting in 1 second"_qs
        << Color::statusDelayed() << true << false;
    QTest::newRow("running until stopped")
        << Scene::runningUntilStopped << u"Running"_qs << u"2 clicks completed"_qs
        << Color::statusRunning() << true << false;
    QTest::newRow("running to a limit")
        << Scene::runningToALimit << u"Running"_qs << u"3 / 100 clicks completed"_qs
        << Color::statusRunning() << true << false;
    QTest::newRow("waiting for stillness")
        << Scene::waitingForStillness << u"Running"_qs << u"Waiting for mouse to remain still"_qs
        << Color::statusRunning() << true << false;
    QTest::newRow("completed") << Scene::completed << u"Completed"_qs
                               << u"Completed \u2014 reached 2 clicks"_qs
                               << Color::statusCompleted() << false << false;
    QTest::newRow("invalid configuration")
        << Scene::invalidConfig << u"Error"_qs << u"Enter the number of clicks before stopping."_qs
        << Color::statusError() << false << false;
    QTest::newRow("no permission") << Scene::noPermission << u"Error"_qs << permission
                                   << Color::statusError() << false << true;
}

// The headline, status line, dot colour, mascot and button of each state the store enters,
// both for a card made in that state and for one that follows the store into it.
void StatusCardTest::showsTheRunState() {
    QFETCH(Scene, scene);
    QFETCH(QString, headline);
    QFETCH(QString, statusLine);
    QFETCH(QColor, dot);
    QFETCH(bool, flying);
    QFETCH(bool, permissionButton);

    for (const bool follows : {false, true}) {
        cleanup();
        init();
        prepare(scene);
        if (follows) {
            makeCard();
            settle();
        }
        drive(scene);
        if (!follows)
            makeCard();
        settle();

        QCOMPARE(m_card->headline()->text(), headline);
        QCOMPARE(m_card->statusLine()->text(), statusLine);
        QCOMPARE(m_card->mascot()->status(), m_harness->runtime().status);
        QCOMPARE(m_card->mascot()->isFlying(), flying);
        QCOMPARE(m_card->permissionButton()->isVisibleTo(m_card.get()), permissionButton);

        const QImage image = renderAt2x(*m_card);
        const QPointF centre = QRectF(geometryIn(m_card->dot(), m_card.get())).center();
        QVERIFY2(near(colorAt(image, centre), dot), qPrintable(colorAt(image, centre).name()));
    }
}

void StatusCardTest::laysOutItsRows() {
    m_harness->trust.trusted = false;
    makeCard();
    settle();
    const QWidget* card = m_card->card();
    QCOMPARE(geometryIn(card, m_card.get()), m_card->rect());
    const QRect dot = geometryIn(m_card->dot(), card);
    const auto* caption = card->findChild<QLabel*>(QStringLiteral("caption"));
    const QRect captionBox = geometryIn(caption, card);
    const QRect stack =
        m_card->mascot()->stackRect().translated(geometryIn(m_card->mascot(), card).topLeft());
    const QRect headline = geometryIn(m_card->headline(), card);
    const QRect line = geometryIn(m_card->statusLine(), card);
    const QRect button = geometryIn(m_card->permissionButton(), card);

    QCOMPARE(dot.size(), QSize(10, 10));
    QCOMPARE(dot.left(), 22);
    QCOMPARE(caption->text(), u"Status"_qs);
    QCOMPARE(captionBox.left(), dot.right() + 1 + 10);
    QVERIFY(qAbs(captionBox.center().y() - dot.center().y()) <= 1);
    const int headerBottom = std::max(dot.bottom(), captionBox.bottom()) + 1;
    QCOMPARE(std::min(dot.top(), captionBox.top()), 22);

    QCOMPARE(stack.height(), 160);
    QCOMPARE(stack.top(), headerBottom + 14);
    // Centred across the card.
    QVERIFY(qAbs(stack.center().x() - card->rect().center().x()) <= 1);
    QCOMPARE(headline.top(), stack.bottom() + 1 + 14);
    QCOMPARE(headline.left(), 22);
    QCOMPARE(line.top(), headline.bottom() + 1 + 6);
    QCOMPARE(line.left(), 22);
    QCOMPARE(button.top(), line.bottom() + 1 + 14);
    QCOMPARE(button.left(), 22);
    QCOMPARE(card->height(), button.bottom() + 1 + 22);

    // The card's chrome at its edge and the text colours where they are drawn.
    const QImage image = renderAt2x(*m_card);
    QVERIFY(near(colorAt(image, {cardWidth / 2.0, 5}), Color::cardFill()));
    QCOMPARE(colorAt(image, {0.2, 0.2}).alpha(), 0);
    const QRectF buttonInk = inkBounds(image, QRectF(button));
    QVERIFY(!buttonInk.isEmpty());
    // The glow of the (idle, blue) dot: the card just outside the dot is tinted towards it.
    const QColor glow = colorAt(image, QPointF(dot.left() - 2.5, dot.center().y() + 0.5));
    const QColor fill = Color::cardFill();
    const QColor blue = Color::statusIdle();
    QVERIFY2(glow.blue() > fill.blue() + 10 && glow.blue() < blue.blue(), qPrintable(glow.name()));
    // Far from the dot the card is its own colour again.
    QVERIFY(near(colorAt(image, QPointF(dot.left() - 14, dot.center().y())), fill));
}

void StatusCardTest::permissionButtonFollowsTheFlag() {
    makeCard();
    settle();
    QVERIFY(!m_card->permissionButton()->isVisibleTo(m_card.get()));
    const int trustedHeight = m_card->height();

    // Refused for want of the permission: the button comes at the bottom.
    m_harness->trust.trusted = false;
    m_harness->store->start();
    settle();
    QVERIFY(m_card->permissionButton()->isVisible());
    QVERIFY(m_card->height() > trustedHeight);

    // Granted and looked at again: the button goes, and the error with it.
    m_harness->trust.trusted = true;
    m_harness->store->refreshPermission();
    settle();
    QVERIFY(!m_card->permissionButton()->isVisibleTo(m_card.get()));
    QCOMPARE(m_card->headline()->text(), u"Ready"_qs);
}

void StatusCardTest::permissionButtonAsksTheStoreOnce() {
    m_harness->trust.trusted = false;
    makeCard();
    settle();
    PermissionButton* button = m_card->permissionButton();
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), u"Grant Accessibility Permission"_qs);
    const TolvoRuntime before = m_harness->runtime();
    QVERIFY(m_harness->workspace.openedUrls.empty());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_harness->workspace.openedUrls.size(), std::size_t{1});
    QCOMPARE(m_harness->workspace.openedUrls.front(), std::string("help:synthetic-input"));
    settle();
    // The click changes nothing in the card by itself.
    QVERIFY(button->isVisible());
    QCOMPARE(m_harness->runtime(), before);
    QVERIFY(!m_harness->store->hasAccessibilityPermission().get());

    // From the keyboard as well, once per press.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(m_harness->workspace.openedUrls.size(), std::size_t{2});
}

// The permission error is long: it wraps within the card, which grows to show all of it.
void StatusCardTest::longStatusLineWrapsAndGrowsTheCard() {
    makeCard();
    settle();
    const int shortLine = m_card->statusLine()->height();
    const int shortCard = m_card->height();
    m_harness->trust.trusted = false;
    m_harness->store->start();
    settle();
    LiveText* line = m_card->statusLine();
    QVERIFY(line->height() >= 2 * shortLine);
    QCOMPARE(line->height(), line->heightForWidth(line->width()));
    QVERIFY(geometryIn(line, m_card.get()).right() < cardWidth - 22 + 1);
    QVERIFY(m_card->height() > shortCard + shortLine);
}

// A hundred run-state changes within one turn redraw the card once, with the last values.
void StatusCardTest::aFastRunRefreshesOncePerTurn() {
    makeCard();
    settle();
    m_harness->setConfig(StoreHarness::runConfig(0.01, 500));
    settle();
    const int before = m_card->refreshCount();
    m_harness->countNotifications();
    m_harness->store->start();
    m_harness->actor.advance(1s);
    QVERIFY(m_harness->notifications > 100);
    settle();
    QCOMPARE(m_card->refreshCount(), before + 1);
    QCOMPARE(m_card->statusLine()->text(), QString::fromStdString(m_harness->runtime().message()));
    QVERIFY(m_harness->runtime().clicksCompleted >= 99);

    // A change of the configuration alone does not concern the card.
    TolvoConfig config = m_harness->store->config().get();
    config.playClickSound = true;
    m_harness->setConfig(config);
    QCoreApplication::processEvents();
    QCOMPARE(m_card->refreshCount(), before + 1);
}

// Clicking 100 times a second, one click per turn of the loop as in the application: the card
// follows at display frame rate, not once per click, and ends on the last click's text.
void StatusCardTest::aFastRunRedrawsAtFrameRate() {
    makeCard();
    m_harness->setConfig(StoreHarness::runConfig(0.01, std::nullopt));
    settle();
    const int before = m_card->refreshCount();
    QElapsedTimer clock;
    clock.start();
    m_harness->store->start();
    for (int click = 0; click < 100; ++click) {
        m_harness->actor.advance(10ms);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(!m_card->isRefreshPending());
    const auto elapsed = static_cast<int>(clock.elapsed());
    const int refreshes = m_card->refreshCount() - before;
    QVERIFY2(refreshes <= elapsed / 16 + 2,
             qPrintable(QStringLiteral("%1 refreshes in %2 ms").arg(refreshes).arg(elapsed)));
    QVERIFY(refreshes < 100);
    QCOMPARE(m_card->statusLine()->text(), QString::fromStdString(m_harness->runtime().message()));
    QVERIFY(m_harness->runtime().clicksCompleted >= 99);
}

void StatusCardTest::onlyTheHeadlineAnimatesAStatusChange() {
    makeCard();
    settle();
    m_harness->setConfig(StoreHarness::runConfig(1.0, 10));
    m_harness->store->start();
    settle();
    QCOMPARE(m_card->headline()->text(), u"Running"_qs);
    QVERIFY(m_card->headline()->isAnimating());
    // The dot takes its new colour at once.
    QCOMPARE(m_card->dot()->color(), Color::statusRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!m_card->headline()->isAnimating(), 1000);
}

// While clicking, the status line's new count repaints the line and nothing else of the card
// (the mascot moves on its own), and a count that keeps the line's height lays nothing out.
void StatusCardTest::clicksRepaintOnlyTheStatusLine() {
    makeCard();
    m_harness->setConfig(StoreHarness::runConfig(0.01, 1000));
    m_harness->store->start();
    m_harness->actor.advance(10ms);
    settle();
    // The headline's fade and the mascot's take-off are over; the clicks alone change the card.
    QTRY_VERIFY(!m_card->headline()->isAnimating());
    QTRY_COMPARE_WITH_TIMEOUT(m_card->mascot()->flight(), 1.0, 2000);
    const QString first = m_card->statusLine()->text();

    PaintSpy spy;
    for (int click = 0; click < 100; ++click) {
        m_harness->actor.advance(10ms);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(!m_card->isRefreshPending());
    QCoreApplication::processEvents();
    QVERIFY(m_card->statusLine()->text() != first);
    QCOMPARE(m_card->statusLine()->text(), QString::fromStdString(m_harness->runtime().message()));

    const QRegion allowed = QRegion(geometryIn(m_card->statusLine(), m_card.get())) +
                            geometryIn(m_card->mascot(), m_card.get());
    const QRegion painted = spy.paintedIn(m_card.get());
    QVERIFY(!painted.subtracted(QRegion(geometryIn(m_card->mascot(), m_card.get()))).isEmpty());
    QVERIFY2(painted.subtracted(allowed).isEmpty(),
             qPrintable(QStringLiteral("painted outside the status line: %1 px high")
                            .arg(painted.subtracted(allowed).boundingRect().height())));
    QCOMPARE(spy.paints(m_card->headline()), 0);
    QCOMPARE(spy.paints(m_card->dot()), 0);
    QCOMPARE(spy.layoutRequests(), 0);
}

} // namespace tolvo

QTEST_MAIN(tolvo::StatusCardTest)
#include "StatusCardTest.moc"
