#include "Views/DragonAnimationView.h"

#include "Pixels.h"
#include "Theme/Color.h"
#include "Toolkit/Animation.h"
#include "Toolkit/AssetImage.h"
#include "Toolkit/Font.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(tolvo::ClickerStatus)

namespace tolvo {

namespace {

std::unique_ptr<DragonAnimationView> shown(ClickerStatus status) {
    auto view = std::make_unique<DragonAnimationView>(status);
    view->resize(view->sizeHint());
    view->show();
    return view;
}

// The view paints the card's fill around the dragon: its picture is what differs from that.
QRectF dragonInk(const QImage& image, const QRectF& area) {
    QImage ink = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb fill = Color::cardFill().rgba();
    for (int y = 0; y < ink.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            const int difference = std::max({std::abs(qRed(row[x]) - qRed(fill)),
                                             std::abs(qGreen(row[x]) - qGreen(fill)),
                                             std::abs(qBlue(row[x]) - qBlue(fill))});
            row[x] = difference > 8 ? 0xff000000 : 0;
        }
    }
    return inkBounds(ink, area);
}

// The artwork's own visible area when fitted into `frame` on the card's fill.
QRectF artInk(const QString& name, const QRectF& frame) {
    const QImage art = AssetImage::image(name, frame.size().toSize(), pixelScale);
    QImage onCard(art.size(), QImage::Format_ARGB32_Premultiplied);
    onCard.setDevicePixelRatio(pixelScale);
    onCard.fill(Color::cardFill());
    QPainter(&onCard).drawImage(QPointF(0, 0), art);
    return dragonInk(onCard, QRectF(QPointF(0, 0), frame.size())).translated(frame.topLeft());
}

// Records the area of every paint the view receives.
struct PaintRecorder : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            areas.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
        }
        return false;
    }
    std::vector<QRect> areas;
};

bool nearRect(const QRectF& a, const QRectF& b, qreal tolerance) {
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

// The elapsed time of an animation of `duration` that has eased to `progress`, before its first
// turn: the inverse of the easing, by bisection.
double elapsedFor(const Animation& animation, double progress) {
    double low = 0;
    double high = animation.duration();
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (animation.progressAt(mid) < progress ? low : high) = mid;
    }
    return (low + high) / 2;
}

} // namespace

class DragonAnimationViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }
    void showsOneImageByStatus_data();
    void showsOneImageByStatus();
    void paintsTheCardFillAroundTheDragon();
    void floatRepaintsOnlyTheDragonAtItsFrameRate();
    void screenMatchesARenderAfterAFlight();
    void keepsItsStackHeightInBothStates();
    void floatsOnlyOnceOnScreen();
    void floatFollowsItsTimings();
    void floatCarriesTheFlyingImage();
    void switchingBetweenFlyingStatusesLeavesTheFloat();
    void stoppingSettlesAndEndsEveryTimer();
    void startingCrossFadesTheImages();
    void quickTogglesEndInTheLastState();
};

void DragonAnimationViewTest::showsOneImageByStatus_data() {
    QTest::addColumn<ClickerStatus>("status");
    QTest::addColumn<bool>("flying");
    QTest::newRow("idle") << ClickerStatus::idle << false;
    QTest::newRow("arming") << ClickerStatus::arming << true;
    QTest::newRow("delayed") << ClickerStatus::delayed << true;
    QTest::newRow("running") << ClickerStatus::running << true;
    QTest::newRow("paused") << ClickerStatus::paused << false;
    QTest::newRow("completed") << ClickerStatus::completed << false;
    QTest::newRow("error") << ClickerStatus::error << false;
}

// The resting dragon fills a 160-point square, the flying one 180 by 140, each centred in the
// stack; exactly one of them is drawn, and only the flying one moves.
void DragonAnimationViewTest::showsOneImageByStatus() {
    QFETCH(ClickerStatus, status);
    QFETCH(bool, flying);
    DragonAnimationView view(status);
    view.resize(view.sizeHint());
    QCOMPARE(view.isFlying(), flying);
    QCOMPARE(view.flight(), flying ? 1.0 : 0.0);

    const int width = flying ? 180 : 160;
    QCOMPARE(view.stackRect().size(), QSize(width, 160));
    const QRectF frame = flying ? view.flyingFrame() : view.restingFrame();
    QCOMPARE(frame.size(), flying ? QSizeF(180, 140) : QSizeF(160, 160));
    QCOMPARE(frame.center(), QRectF(view.stackRect()).center());

    const QImage image = renderAt2x(view);
    const QRectF expected = artInk(flying ? u"DragonFly"_qs : u"DragonIdle"_qs, frame);
    const QRectF drawn = dragonInk(image, QRectF(view.rect()));
    QVERIFY2(nearRect(drawn, expected, 1.0), qPrintable(QStringLiteral("drawn %1,%2 %3x%4")
                                                            .arg(drawn.x())
                                                            .arg(drawn.y())
                                                            .arg(drawn.width())
                                                            .arg(drawn.height())));

    view.show();
    QCOMPARE(view.isAnimating(), flying);
}

// It stands on the status card and fills its whole rectangle with the card's colour, so that a
// frame of the float repaints nothing beneath it.
void DragonAnimationViewTest::paintsTheCardFillAroundTheDragon() {
    DragonAnimationView view(ClickerStatus::running);
    view.resize(view.sizeHint());
    const QImage image = renderAt2x(view);
    for (const QPointF corner :
         {QPointF(0.5, 0.5), QPointF(view.width() - 0.5, 0.5), QPointF(0.5, view.height() - 0.5),
          QPointF(view.width() - 0.5, view.height() - 0.5)}) {
        QCOMPARE(colorAt(image, corner).rgba(), Color::cardFill().rgba());
    }
}

// While it floats, the view wakes and repaints at most framesPerSecond times a second, each
// time only where the dragon was and now is, never its whole rectangle.
void DragonAnimationViewTest::floatRepaintsOnlyTheDragonAtItsFrameRate() {
    auto view = shown(ClickerStatus::running);
    PaintRecorder paints;
    view->installEventFilter(&paints);
    // Every timer the view keeps is its child.
    struct WakeCounter : QObject {
        explicit WakeCounter(QObject* owner)
            : view(owner) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Timer && watched->parent() == view) {
                ++wakes;
            }
            return false;
        }
        QObject* view;
        int wakes = 0;
    } wakes(view.get());
    QCoreApplication::instance()->installEventFilter(&wakes);
    QTRY_VERIFY(!paints.areas.empty());
    paints.areas.clear();
    wakes.wakes = 0;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1000);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    QCoreApplication::instance()->removeEventFilter(&wakes);
    const double most = seconds * DragonAnimationView::framesPerSecond * 1.15 + 1;
    QVERIFY2(wakes.wakes <= most,
             qPrintable(QStringLiteral("%1 wake-ups in %2 s").arg(wakes.wakes).arg(seconds)));
    const auto frames = static_cast<double>(paints.areas.size());
    QVERIFY2(frames <= most,
             qPrintable(QStringLiteral("%1 paints in %2 s").arg(frames).arg(seconds)));
    QVERIFY(frames >= 3);
    const QRect all = view->rect();
    for (const QRect& area : paints.areas) {
        QVERIFY(all.contains(area));
        QVERIFY2(area.width() * area.height() < all.width() * all.height() * 0.9,
                 qPrintable(QStringLiteral("%1x%2").arg(area.width()).arg(area.height())));
    }
}

// Each frame repaints the place the dragon leaves as well as the one it takes: after a flight
// and its settling, what is on screen is exactly what a fresh paint draws.
void DragonAnimationViewTest::screenMatchesARenderAfterAFlight() {
    auto view = shown(ClickerStatus::running);
    QTRY_VERIFY(view->offsetY() < -8);
    view->setStatus(ClickerStatus::idle);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isAnimating(), 2000);
    QCoreApplication::processEvents();
    const QImage onScreen = QGuiApplication::primaryScreen()
                                ->grabWindow(view->winId())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), fresh.size());
    QVERIFY(onScreen == fresh);
}

void DragonAnimationViewTest::keepsItsStackHeightInBothStates() {
    auto view = shown(ClickerStatus::idle);
    const int height = view->sizeHint().height();
    QCOMPARE(height, 160 + 2 * DragonAnimationView::overhang);
    view->setStatus(ClickerStatus::running);
    QCOMPARE(view->sizeHint().height(), height);
    QCOMPARE(view->sizeHint().width(), 180 + 2 * DragonAnimationView::overhang);
    view->setStatus(ClickerStatus::idle);
    QTRY_VERIFY(!view->isAnimating());
    QCOMPARE(view->sizeHint(), QSize(160, 160) + QSize(2, 2) * DragonAnimationView::overhang);
}

// A flying view starts its float when it comes on screen, not when it is made; a resting one
// does nothing until the status changes.
void DragonAnimationViewTest::floatsOnlyOnceOnScreen() {
    DragonAnimationView view(ClickerStatus::running);
    QCOMPARE(view.isAnimating(), false);
    view.resize(view.sizeHint());
    view.show();
    QVERIFY(view.isAnimating());
    QTRY_VERIFY(view.offsetY() < -1);
    QVERIFY(view.offsetX() > 0);
    QVERIFY(view.tilt() < 0);

    auto resting = shown(ClickerStatus::completed);
    QVERIFY(!resting->isAnimating());
}

// The bob (16 points up, 1.3 s each way), the drift (10 points right) and the tilt (4 degrees
// anticlockwise, both 2.1 s each way) all ease in and out from the same start; sampled together
// they must agree with one elapsed time.
void DragonAnimationViewTest::floatFollowsItsTimings() {
    auto view = shown(ClickerStatus::running);
    const Animation drift = Animation::easeInOut(2.1);
    const Animation bob = Animation::easeInOut(1.3);
    QElapsedTimer clock;
    clock.start();
    int checked = 0;
    qreal lowestY = 0;
    while (clock.elapsed() < 1000) {
        QTest::qWait(40);
        const qreal x = view->offsetX();
        QVERIFY(x >= 0 && x <= 10);
        QVERIFY(std::abs(view->tilt() + 0.4 * x) < 0.01);
        QVERIFY(view->offsetY() <= 0 && view->offsetY() >= -16);
        lowestY = std::min(lowestY, view->offsetY());
        if (x < 0.3 || x > 9.7) {
            continue;
        }
        const double elapsed = elapsedFor(drift, x / 10);
        const qreal expectedY = -16 * bob.progressAt(elapsed);
        QVERIFY2(std::abs(view->offsetY() - expectedY) < 0.8,
                 qPrintable(QStringLiteral("x %1 y %2 expected %3")
                                .arg(x)
                                .arg(view->offsetY())
                                .arg(expectedY)));
        ++checked;
    }
    QVERIFY(checked >= 5);
    QVERIFY(lowestY < -12);
}

// The drawn dragon follows the float: raised by offsetY, shifted by offsetX.
void DragonAnimationViewTest::floatCarriesTheFlyingImage() {
    auto view = shown(ClickerStatus::running);
    QTRY_VERIFY(view->offsetY() < -8);
    const QImage image = renderAt2x(*view);
    const QRectF drawn = dragonInk(image, QRectF(view->rect()));
    const QRectF resting = artInk(u"DragonFly"_qs, view->flyingFrame());
    QVERIFY(drawn.center().y() < resting.center().y() - 6);
    QVERIFY(drawn.center().x() > resting.center().x());
    // The float stays within the widget's margin.
    QVERIFY(drawn.top() > 0.5);
}

void DragonAnimationViewTest::switchingBetweenFlyingStatusesLeavesTheFloat() {
    auto view = shown(ClickerStatus::delayed);
    QTRY_VERIFY(view->offsetY() < -4);
    const qreal before = view->offsetY();
    view->setStatus(ClickerStatus::running);
    QCOMPARE(view->offsetY(), before);
    QCOMPARE(view->flight(), 1.0);
    QTest::qWait(50);
    QVERIFY(view->isAnimating());
    // Moving on along the same swing: no jump back to 0.
    QVERIFY(std::abs(view->offsetY() - before) < 3);
    QVERIFY(view->offsetY() < -2);
}

// Settling takes 0.4 s ease-out back to 0, after which nothing ticks any more.
void DragonAnimationViewTest::stoppingSettlesAndEndsEveryTimer() {
    auto view = shown(ClickerStatus::running);
    QTRY_VERIFY(view->offsetY() < -6);
    view->setStatus(ClickerStatus::idle);
    QVERIFY(view->isAnimating());
    QTRY_VERIFY_WITH_TIMEOUT(!view->isAnimating(), 2000);
    QCOMPARE(view->offsetY(), 0.0);
    QCOMPARE(view->offsetX(), 0.0);
    QCOMPARE(view->tilt(), 0.0);
    QCOMPARE(view->flight(), 0.0);

    PaintRecorder paints;
    view->installEventFilter(&paints);
    QTest::qWait(120);
    QCOMPARE(paints.areas.size(), 0U);
    view->removeEventFilter(&paints);
}

// The two images cross-fade over 0.35 s, ease-in-out; mid-way both are drawn.
void DragonAnimationViewTest::startingCrossFadesTheImages() {
    auto view = shown(ClickerStatus::idle);
    view->setStatus(ClickerStatus::running);
    QCOMPARE(view->flight(), 0.0);
    QTRY_VERIFY(view->flight() > 0.2);
    const qreal flight = view->flight();
    if (flight < 0.8) {
        const QImage image = renderAt2x(*view);
        // The resting dragon's belly sits where the flying one has nothing at its start.
        QVERIFY(!dragonInk(image, QRectF(view->rect())).isEmpty());
    }
    QTRY_COMPARE_WITH_TIMEOUT(view->flight(), 1.0, 1000);
    QVERIFY(view->isAnimating()); // the float goes on
}

void DragonAnimationViewTest::quickTogglesEndInTheLastState() {
    auto view = shown(ClickerStatus::idle);
    view->setStatus(ClickerStatus::running);
    view->setStatus(ClickerStatus::idle);
    view->setStatus(ClickerStatus::delayed);
    view->setStatus(ClickerStatus::error);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isAnimating(), 2000);
    QCOMPARE(view->offsetY(), 0.0);
    QCOMPARE(view->flight(), 0.0);

    view->setStatus(ClickerStatus::running);
    view->setStatus(ClickerStatus::completed);
    view->setStatus(ClickerStatus::running);
    QTRY_COMPARE_WITH_TIMEOUT(view->flight(), 1.0, 1000);
    QVERIFY(view->isAnimating());
    QTRY_VERIFY(view->offsetY() < -4);
}

} // namespace tolvo

QTEST_MAIN(tolvo::DragonAnimationViewTest)
#include "DragonAnimationViewTest.moc"
