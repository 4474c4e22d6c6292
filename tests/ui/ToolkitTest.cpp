#include "Platform/Reactive/ObjectWillChange.h"
#include "Platform/Reactive/Published.h"
#include "Theme/Color.h"
#include "Toolkit/AnimatedValue.h"
#include "Toolkit/Animation.h"
#include "Toolkit/Binding.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/DropShadow.h"
#include "Toolkit/Font.h"
#include "Toolkit/Gradients.h"
#include "Toolkit/HoverTracker.h"
#include "Toolkit/Motion.h"
#include "Toolkit/ObservingWidget.h"
#include "Toolkit/OpacityTransition.h"
#include "Toolkit/ShadowPainter.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tolvo {

namespace {

struct Config {
    double interval = 1;
    int count = 0;
};

// The smallest observable source: subscribe(callback) returns a token that unsubscribes when
// it is destroyed.
class FakeSource {
public:
    class Token {
    public:
        Token(FakeSource* source, int id)
            : m_source(source)
            , m_id(id) {}
        Token(Token&& other) noexcept
            : m_source(std::exchange(other.m_source, nullptr))
            , m_id(other.m_id) {}
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        Token& operator=(Token&&) = delete;
        ~Token() {
            if (m_source) {
                m_source->m_callbacks.erase(m_id);
            }
        }

    private:
        FakeSource* m_source;
        int m_id;
    };

    Token subscribe(std::function<void()> callback) {
        m_callbacks.emplace(m_next, std::move(callback));
        return Token(this, m_next++);
    }
    void notify() {
        for (auto& [id, callback] : m_callbacks) {
            callback();
        }
    }
    std::size_t subscribers() const { return m_callbacks.size(); }

private:
    std::map<int, std::function<void()>> m_callbacks;
    int m_next = 0;
};

class CountingView : public ObservingWidget {
public:
    int paints = 0;
    int refreshes = 0;
    std::function<void()> onRefresh;

protected:
    void refresh() override {
        ++refreshes;
        if (onRefresh) {
            onRefresh();
        }
        ObservingWidget::refresh();
    }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QImage fillShape(const QPainterPath& path, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::white);
    return image;
}

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void bindingReadsAndWrites() {
        int stored = 3;
        int writes = 0;
        Binding<int> binding([&] { return stored; },
                             [&](int value) {
                                 stored = value;
                                 ++writes;
                             });
        QCOMPARE(binding.get(), 3);
        binding.set(5);
        QCOMPARE(stored, 5);
        QCOMPARE(writes, 1);
    }

    // Writing one field assigns the whole record back, once, keeping the other fields.
    void fieldBindingWritesTheWholeRecord() {
        Config stored{2.5, 7};
        std::vector<Config> assigned;
        Binding<Config> record([&] { return stored; },
                               [&](Config value) {
                                   stored = value;
                                   assigned.push_back(value);
                               });
        const Binding<int> count = record.field(&Config::count);
        QCOMPARE(count.get(), 7);
        count.set(9);
        QCOMPARE(assigned.size(), std::size_t(1));
        QCOMPARE(assigned.front().count, 9);
        QCOMPARE(assigned.front().interval, 2.5);
        // The field binding reads through to later changes of the record.
        stored.count = 11;
        QCOMPARE(count.get(), 11);
    }

    void constantBindingKeepsItsValue() {
        const auto binding = Binding<QString>::constant(QStringLiteral("a"));
        const Binding<QString> copy = binding;
        copy.set(QStringLiteral("b"));
        QCOMPARE(binding.get(), QStringLiteral("b"));
    }

    // Near a corner's tangent point the continuous corner has already left the edge, where a
    // circular arc has not begun; at the corner's middle the two agree.
    void continuousCornerDiffersFromCircularArc() {
        const QRectF rect(0, 0, 500, 500);
        const qreal radius = 150;
        QPainterPath circular;
        circular.addRoundedRect(rect, radius, radius);
        const QPainterPath continuous = continuousRoundedRect(rect, radius);

        // 142.5 points from the top-right vertex along the top edge (0.95 radii), where the
        // arc has dropped 0.24 points and the continuous corner 2 points.
        const QPointF nearEdge(500 - 142.5, 1.2);
        QVERIFY(circular.contains(nearEdge));
        QVERIFY(!continuous.contains(nearEdge));
        const QImage a = fillShape(circular, QSize(500, 500));
        const QImage b = fillShape(continuous, QSize(500, 500));
        QVERIFY(qAlpha(a.pixel(357, 0)) > 150);
        QVERIFY(qAlpha(b.pixel(357, 0)) < 40);
        // Where the arc starts, 1 radius from the vertex, the continuous corner is already
        // under way; it starts 1.6 radii from the vertex.
        QVERIFY(!continuous.contains(QPointF(500 - 150, 0.3)));
        QVERIFY(continuous.contains(QPointF(500 - 235, 0.05)));
        // Both pass through the same point on the corner's diagonal.
        const qreal d = radius * (1 - std::sqrt(0.5));
        QVERIFY(continuous.contains(QPointF(500 - d - 1.5, d + 1.5)));
        QVERIFY(!continuous.contains(QPointF(500 - d + 1.5, d - 1.5)));
    }

    void continuousCornersStayInsideTheirRect_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("card") << QRectF(0, 0, 300, 200) << 16.0;
        QTest::newRow("tile") << QRectF(3, 4, 28, 28) << 8.0;
        QTest::newRow("radius over half") << QRectF(0, 0, 40, 20) << 30.0;
        QTest::newRow("zero radius") << QRectF(0, 0, 40, 20) << 0.0;
    }
    void continuousCornersStayInsideTheirRect() {
        QFETCH(QRectF, rect);
        QFETCH(qreal, radius);
        const QPainterPath path = continuousRoundedRect(rect, radius);
        const QRectF bounds = path.boundingRect();
        QVERIFY(std::abs(bounds.left() - rect.left()) < 1e-6);
        QVERIFY(std::abs(bounds.top() - rect.top()) < 1e-6);
        QVERIFY(std::abs(bounds.right() - rect.right()) < 1e-6);
        QVERIFY(std::abs(bounds.bottom() - rect.bottom()) < 1e-6);
        QVERIFY(path.contains(rect.center()));
        if (radius > 0) {
            QVERIFY(!path.contains(rect.topLeft() + QPointF(0.3, 0.3)));
        }
    }

    // The border of a 300 x 200 shape is drawn within those 300 x 200.
    void strokeLiesInsideTheEdge() {
        QImage image(320, 220, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            strokeInside(painter, QRectF(10, 10, 300, 200), 16, Qt::white, 2);
        }
        QCOMPARE(qAlpha(image.pixel(160, 9)), 0);
        QCOMPARE(qAlpha(image.pixel(310, 110)), 0);
        QVERIFY(qAlpha(image.pixel(160, 10)) > 200);
        QVERIFY(qAlpha(image.pixel(160, 11)) > 200);
        QCOMPARE(qAlpha(image.pixel(160, 12)), 0);
    }

    void shadowIsSoftOffsetAndCached() {
        ShadowPainter::clearCache();
        const int before = ShadowPainter::renderCount();
        const Shadow shadow{Color::black(), 18, 0, 12};
        const QPainterPath shape = continuousRoundedRect(QRectF(60, 40, 200, 100), 16);
        QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
        for (int round = 0; round < 3; ++round) {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            ShadowPainter::paint(painter, shape, shadow);
        }
        // Rendered once; the later paints reuse the image.
        QCOMPARE(ShadowPainter::renderCount(), before + 1);
        // Dense under the shape, fading with distance below it, thinner above than below.
        const int under = qAlpha(image.pixel(160, 90));
        const int justBelow = qAlpha(image.pixel(160, 150));
        const int farBelow = qAlpha(image.pixel(160, 165));
        const int above = qAlpha(image.pixel(160, 40));
        QVERIFY(under > 240);
        QVERIFY(justBelow > farBelow);
        QVERIFY(farBelow > 0);
        QVERIFY(justBelow > above);
        QCOMPARE(qAlpha(image.pixel(160, 230)), 0);

        // Another colour or blur is another image; moving the same shape is not.
        {
            QPainter painter(&image);
            ShadowPainter::paint(painter, shape.translated(17, 3), shadow);
            QCOMPARE(ShadowPainter::renderCount(), before + 1);
            ShadowPainter::paint(painter, shape, Shadow{Color::accentBlue(), 12, 0, 8});
            QCOMPARE(ShadowPainter::renderCount(), before + 2);
            // Nothing at all for a clear shadow.
            ShadowPainter::paint(painter, shape, Shadow{Color::clear(), 0, 0, 0});
            QCOMPARE(ShadowPainter::renderCount(), before + 2);
        }
    }

    void shadowFollowsAGaussianAcrossAStraightEdge_data() {
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("radius 6") << 6.0 << 1.0;
        QTest::newRow("radius 12") << 12.0 << 1.0;
        QTest::newRow("radius 18") << 18.0 << 1.0;
        QTest::newRow("radius 18 at 2x") << 18.0 << 2.0;
        QTest::newRow("radius 3 at 2x") << 3.0 << 2.0;
    }

    // The blur stands for a Gaussian of half the radius as deviation: across a long straight
    // edge the shadow's opacity falls as its integral does, half at the edge itself, the same on
    // both sides, and is opaque inside and clear beyond its reach.
    void shadowFollowsAGaussianAcrossAStraightEdge() {
        QFETCH(qreal, radius);
        QFETCH(qreal, scale);
        ShadowPainter::clearCache();
        const QRectF shape(40, 40, 400, 200);
        QImage image(QSize(480, 280) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            QPainterPath path;
            path.addRect(shape);
            ShadowPainter::paint(painter, path, Shadow{Color::black(), radius, 0, 0});
        }
        const qreal sigma = radius / 2 * scale;
        const int edge = static_cast<int>(shape.top() * scale);
        const auto column = static_cast<int>(shape.center().x() * scale);
        int worst = 0;
        for (int offset = -static_cast<int>(4 * sigma); offset <= 4 * sigma; ++offset) {
            // The pixel's centre lies half a pixel past its index.
            const qreal outside = -(offset + 0.5);
            const qreal expected = 255 * 0.5 * std::erfc(outside / (sigma * std::sqrt(2.0)));
            const QRgb pixel = image.pixel(column, edge + offset);
            QCOMPARE(qRed(pixel), 0);
            worst = std::max(worst, static_cast<int>(std::abs(qAlpha(pixel) - expected)));
        }
        QVERIFY2(worst <= 6, qPrintable(QStringLiteral("off by %1").arg(worst)));
        // Left and right edges blur alike, top and bottom alike.
        const int row = static_cast<int>(shape.center().y() * scale);
        for (int offset = 1; offset <= 3 * sigma; ++offset) {
            const int left = static_cast<int>(shape.left() * scale) - offset;
            const int right = static_cast<int>(shape.right() * scale) + offset - 1;
            QVERIFY(std::abs(qAlpha(image.pixel(left, row)) - qAlpha(image.pixel(right, row))) <=
                    1);
            const int top = edge - offset;
            const int bottom = static_cast<int>(shape.bottom() * scale) + offset - 1;
            QVERIFY(std::abs(qAlpha(image.pixel(column, top)) -
                             qAlpha(image.pixel(column, bottom))) <= 1);
        }
        QCOMPARE(qAlpha(image.pixel(column, row)), 255);
        QCOMPARE(qAlpha(image.pixel(column, edge - static_cast<int>(std::ceil(4 * sigma)) - 2)), 0);
    }

    // A long rounded rectangle's shadow is drawn from its corners and one stretched pixel of
    // each straight side: near its ends it is exactly the shadow of a short one rendered whole,
    // and rectangles that differ only in length share one cached image.
    void stretchedShadowMatchesOneRenderedWhole_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    void stretchedShadowMatchesOneRenderedWhole() {
        QFETCH(qreal, scale);
        ShadowPainter::clearCache();
        const Shadow shadow{Color::opacity(Color::black(), 0.35), 18, 0, 12};
        const auto shadowOf = [&](qreal width) {
            QImage image(QSize(static_cast<int>(width) + 120, 200) * scale,
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            ShadowPainter::paint(painter, continuousRoundedRect(QRectF(60, 40, width, 100), 16),
                                 shadow);
            return image;
        };
        const QImage whole = shadowOf(100);
        const int afterWhole = ShadowPainter::renderCount();
        const QImage stretched = shadowOf(500);
        QCOMPARE(ShadowPainter::renderCount(), afterWhole + 1);
        const QImage longer = shadowOf(700);
        QCOMPARE(ShadowPainter::renderCount(), afterWhole + 1);

        // Columns within the blur's reach of one end only: the left 85 points, the right 85.
        const int span = static_cast<int>(85 * scale);
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < span; ++x) {
                QCOMPARE(stretched.pixel(x, y), whole.pixel(x, y));
                QCOMPARE(stretched.pixel(stretched.width() - 1 - x, y),
                         whole.pixel(whole.width() - 1 - x, y));
                QCOMPARE(longer.pixel(longer.width() - 1 - x, y),
                         whole.pixel(whole.width() - 1 - x, y));
            }
            // All along the straight side the shadow is the same.
            const int middle = stretched.width() / 2;
            QCOMPARE(stretched.pixel(middle, y), stretched.pixel(static_cast<int>(150 * scale), y));
            QCOMPARE(longer.pixel(longer.width() / 2, y), stretched.pixel(middle, y));
        }
    }

    // A shadowed child paints its shadow on the window beneath it, beyond its own rectangle,
    // and follows it when it moves.
    void dropShadowPaintsOnTheSurface() {
        QWidget window;
        window.resize(300, 300);
        auto* column = new QWidget(&window);
        column->setGeometry(0, 0, 300, 300);
        auto* caster = new QWidget(column);
        caster->setGeometry(100, 50, 100, 60);
        auto* shadow = new DropShadow(caster, Shadow{Color::black(), 10, 0, 20});
        QCOMPARE(shadow->surface(), &window);

        const auto shadowAt = [&](QPoint point) {
            QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            window.render(&image, {}, {}, QWidget::DrawChildren);
            return qRed(image.pixel(point));
        };
        QVERIFY(shadowAt(QPoint(150, 120)) < 200);
        caster->move(100, 150);
        QVERIFY(shadowAt(QPoint(150, 120)) > 250);
        QVERIFY(shadowAt(QPoint(150, 220)) < 200);
        caster->hide();
        QVERIFY(shadowAt(QPoint(150, 220)) > 250);

        // A marked surface takes the shadows cast inside it.
        caster->show();
        QWidget marked;
        DropShadow::markAsSurface(column);
        column->setParent(&marked);
        QCOMPARE(shadow->surface(), column);
        shadow->setShadow(Shadow{Color::accentBlue(), 12, 0, 8});
        QCOMPARE(shadow->shadow().radius, 12.0);

        // Inside a scroll area the viewport is the surface, so shadows scroll and clip with
        // their casters.
        QScrollArea scroll;
        auto* content = new QWidget;
        content->resize(300, 600);
        scroll.setWidget(content);
        caster->setParent(content);
        QCOMPARE(shadow->surface(), scroll.viewport());
    }

    // An animated change of shadow cross-fades two cached images: no frame renders a blur.
    void shadowTransitionReusesTheCache() {
        QWidget window;
        window.resize(300, 200);
        auto* caster = new QWidget(&window);
        caster->setGeometry(50, 50, 200, 50);
        const Shadow rest{Color::accentBlue(), 12, 0, 8};
        const Shadow hover{Color::opacity(Color::accentBlue(), 0.5), 18, 0, 8};
        auto* shadow = new DropShadow(caster, rest);
        const auto blueBelow = [&] {
            QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            window.render(&image, {}, {}, QWidget::DrawChildren);
            return qBlue(image.pixel(150, 112));
        };
        const int restBlue = blueBelow();
        shadow->setShadow(hover);
        const int hoverBlue = blueBelow();
        const int renders = ShadowPainter::renderCount();
        std::vector<int> steps;
        for (qreal t : {0.25, 0.5, 0.75}) {
            shadow->setTransition(rest, hover, t);
            steps.push_back(blueBelow());
        }
        QCOMPARE(ShadowPainter::renderCount(), renders);
        QVERIFY(restBlue != hoverBlue);
        const int low = std::min(restBlue, hoverBlue);
        const int high = std::max(restBlue, hoverBlue);
        for (int blue : steps) {
            QVERIFY(blue >= low - 1 && blue <= high + 1);
        }
        QVERIFY(std::abs(steps[1] - (restBlue + hoverBlue) / 2) <= 3);
    }

    // The shadow layer takes no clicks: the surface under it gets them.
    void shadowLayerIsTransparentToInput() {
        QWidget window;
        window.resize(200, 200);
        auto* caster = new QWidget(&window);
        caster->setGeometry(50, 50, 50, 50);
        new DropShadow(caster, Shadow{Color::black(), 10, 0, 10});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.childAt(10, 10), nullptr);
        QCOMPARE(window.childAt(60, 60), caster);
    }

    void plusLighterOnlyBrightens() {
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(40, 60, 100));
        {
            QPainter painter(&image);
            QPainterPath area;
            area.addRect(0, 0, 10, 10);
            fillPlusLighter(painter, area, QColor(100, 100, 100, 255));
        }
        QCOMPARE(image.pixelColor(5, 5), QColor(140, 160, 200));
    }

    void radialGradientHoldsItsStartRadius() {
        const QRadialGradient gradient =
            radialGradient(QPointF(0, 0), 20, 520, Qt::white, Color::clear());
        QCOMPARE(gradient.radius(), 520.0);
        QCOMPARE(gradient.stops().size(), 3);
        QVERIFY(std::abs(gradient.stops().at(1).first - 20.0 / 520.0) < 1e-9);
    }

    void hoverTrackerReportsChangesOnly() {
        QWidget widget;
        std::vector<bool> reports;
        HoverTracker tracker(&widget, [&](bool hovering) { reports.push_back(hovering); });
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &enter);
        QApplication::sendEvent(&widget, &enter);
        QVERIFY(tracker.isHovering());
        QApplication::sendEvent(&widget, &leave);
        QApplication::sendEvent(&widget, &leave);
        QCOMPARE(reports, (std::vector<bool>{true, false}));
    }

    // A motion read off the clock: it jumps without an animation, eases to its target and then
    // rests there, swings for good when repeating, and a new target starts from where it is.
    void motionMovesFromWhereItIs() {
        Motion motion(2);
        QCOMPARE(motion.value(), 2.0);
        QVERIFY(!motion.isMoving());
        motion.set(4);
        QCOMPARE(motion.value(), 4.0);
        QVERIFY(!motion.isMoving());

        motion.set(10, Animation::easeInOut(0.3));
        QVERIFY(motion.isMoving());
        QTRY_VERIFY(motion.value() > 6);
        const qreal midway = motion.value();
        motion.set(0, Animation::easeOut(0.3));
        QVERIFY(std::abs(motion.value() - midway) < 1);
        QTRY_VERIFY(!motion.isMoving());
        QCOMPARE(motion.value(), 0.0);

        motion.set(-4, Animation::easeInOut(0.1).repeatForever(true));
        QTRY_VERIFY(motion.value() < -3.5);
        QTRY_VERIFY(motion.value() > -0.5);
        QVERIFY(motion.isMoving());
    }

    void easingCurves_data() {
        QTest::addColumn<bool>("easeOut");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("ease-in-out starts slowly") << false << 0.02 << 0.0 << 0.05;
        QTest::newRow("ease-in-out midway") << false << 0.1 << 0.49 << 0.51;
        QTest::newRow("ease-in-out done") << false << 0.2 << 1.0 << 1.0;
        QTest::newRow("ease-out starts fast") << true << 0.02 << 0.15 << 0.4;
        QTest::newRow("ease-out done") << true << 0.25 << 1.0 << 1.0;
    }
    void easingCurves() {
        QFETCH(bool, easeOut);
        QFETCH(double, elapsed);
        QFETCH(double, low);
        QFETCH(double, high);
        const Animation animation = easeOut ? Animation::easeOut(0.2) : Animation::easeInOut(0.2);
        QCOMPARE(animation.durationMs(), 200);
        const double progress = animation.progressAt(elapsed);
        QVERIFY2(progress >= low - 1e-9 && progress <= high + 1e-9,
                 qPrintable(QString::number(progress)));
    }

    void repeatingAnimationAutoreverses() {
        const Animation bob = Animation::easeInOut(1.3).repeatForever();
        QVERIFY(bob.repeats() && bob.autoreverses());
        QVERIFY(std::abs(bob.progressAt(0.65) - 0.5) < 0.01);
        QVERIFY(std::abs(bob.progressAt(1.3 - 1e-9) - 1.0) < 0.01);
        // On the way back in the second round, then out again in the third.
        QVERIFY(std::abs(bob.progressAt(1.95) - 0.5) < 0.01);
        QVERIFY(bob.progressAt(2.5) < 0.05);
        QVERIFY(std::abs(bob.progressAt(2.6 + 0.65) - 0.5) < 0.01);
        const Animation loop = Animation::easeInOut(1).repeatForever(false);
        QVERIFY(loop.progressAt(1.02) < 0.05);
    }

    void animatedValueMovesToItsTarget() {
        int changes = 0;
        AnimatedValue value(nullptr, [&] { ++changes; });
        value.set(1);
        QCOMPARE(value.value(), 1.0);
        QCOMPARE(changes, 1);
        // Long enough that a busy machine cannot skip it in one step.
        value.set(0, Animation::easeInOut(0.5));
        QVERIFY(value.isAnimating());
        QCOMPARE(value.target(), 0.0);
        QTRY_COMPARE(value.value(), 0.0);
        QVERIFY(!value.isAnimating());
        QVERIFY(changes > 2);
        // A repeating swing keeps running until the next set.
        value.set(-16, Animation::easeInOut(0.05).repeatForever());
        QTRY_VERIFY(value.value() < -8);
        QTRY_VERIFY(value.value() > -8);
        QVERIFY(value.isAnimating());
        value.set(0, Animation::easeOut(0.04));
        QTRY_COMPARE(value.value(), 0.0);
        QVERIFY(!value.isAnimating());
    }

    void opacityTransitionFadesAndCleansUp() {
        QWidget parent;
        auto* child = new QWidget(&parent);
        parent.show();
        child->hide();
        OpacityTransition::show(child, Animation::easeInOut(0.05));
        QVERIFY(!child->isHidden());
        QVERIFY(child->graphicsEffect() != nullptr);
        QTRY_VERIFY(child->graphicsEffect() == nullptr);
        OpacityTransition::hide(child, Animation::easeInOut(0.05));
        QVERIFY(!child->isHidden());
        QTRY_VERIFY(child->isHidden());
        QVERIFY(child->graphicsEffect() == nullptr);
        OpacityTransition::setVisible(child, true);
        QVERIFY(!child->isHidden());
    }

    // A burst of change notifications in one turn gives one refresh and one paint, on the
    // next turn, not inside the notification.
    void observingWidgetCoalescesRedraws() {
        FakeSource source;
        CountingView view;
        view.resize(50, 50);
        view.observe(source);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        const int paintsBefore = view.paints;

        for (int i = 0; i < 100; ++i) {
            source.notify();
        }
        QCOMPARE(view.refreshes, 0);
        QVERIFY(view.isRefreshPending());
        QTRY_COMPARE(view.refreshes, 1);
        QTRY_COMPARE(view.paints, paintsBefore + 1);
        QCoreApplication::processEvents();
        QCOMPARE(view.refreshes, 1);
        QCOMPARE(view.paints, paintsBefore + 1);

        // The next burst is another refresh.
        source.notify();
        source.notify();
        QTRY_COMPARE(view.refreshes, 2);
        QCOMPARE(view.refreshCount(), 2);
    }

    // Against the store's own kind of notification: it fires before the value changes, so the
    // refresh, a turn later, reads the last value written.
    void observingWidgetFollowsPublishedValues() {
        ObjectWillChange willChange;
        Published<Config> config(willChange, Config{});
        CountingView view;
        CountingView valueView;
        std::vector<int> seen;
        view.onRefresh = [&] { seen.push_back(config->count); };
        view.observe(willChange);
        valueView.observe(config);
        // A published value hands its current value at once: one refresh already due.
        QVERIFY(valueView.isRefreshPending());
        QTRY_COMPARE(valueView.refreshes, 1);

        for (int i = 1; i <= 100; ++i) {
            config.set(&Config::count, i);
        }
        QCOMPARE(view.refreshes, 0);
        QTRY_COMPARE(view.refreshes, 1);
        QCOMPARE(seen, std::vector<int>{100});
        QTRY_COMPARE(valueView.refreshes, 2);
        QCoreApplication::processEvents();
        QCOMPARE(view.refreshes, 1);
        QCOMPARE(valueView.refreshes, 2);
    }

    void observingEndsWithTheView() {
        FakeSource source;
        {
            CountingView view;
            view.observe(source);
            view.observe(source);
            QCOMPARE(source.subscribers(), std::size_t(2));
            view.stopObserving();
            QCOMPARE(source.subscribers(), std::size_t(0));
            view.observe(source);
            QCOMPARE(source.subscribers(), std::size_t(1));
        }
        QCOMPARE(source.subscribers(), std::size_t(0));
        // A notification queued for a view that is gone does nothing.
        auto view = std::make_unique<CountingView>();
        view->observe(source);
        source.notify();
        view.reset();
        QCoreApplication::processEvents();
    }

    // A notification on every turn (a fast run's clicks) gives at most one refresh per display
    // frame, the last value included, and every observing view refreshes in the same frames; a
    // quiet view still refreshes on the next turn.
    void observingWidgetsRefreshOncePerDisplayFrame() {
        FakeSource source;
        FakeSource other;
        CountingView view;
        CountingView second;
        view.observe(source);
        second.observe(other);
        QTest::qWait(30);
        source.notify();
        QCoreApplication::processEvents();
        QCOMPARE(view.refreshes, 1);

        QElapsedTimer clock;
        clock.start();
        int turns = 0;
        while (clock.elapsed() < 100) {
            source.notify();
            other.notify();
            QCoreApplication::processEvents();
            ++turns;
        }
        QVERIFY(turns > 20);
        QTRY_VERIFY(!ObservingWidget::anyRefreshPending());
        const auto elapsed = static_cast<int>(clock.elapsed());
        const int frames = 1 + elapsed / int(ObservingWidget::displayFrame.count()) + 1;
        QVERIFY2(view.refreshes <= frames,
                 qPrintable(QStringLiteral("%1 refreshes in %2 ms over %3 turns")
                                .arg(view.refreshes)
                                .arg(elapsed)
                                .arg(turns)));
        QVERIFY(view.refreshes >= 3);
        // The second view, due in the same frames, refreshed in them: one frame, one paint.
        QCOMPARE(second.refreshes, view.refreshes - 1);

        // After a quiet spell the next change shows on the next turn.
        QTest::qWait(30);
        const int before = view.refreshes;
        source.notify();
        QCoreApplication::processEvents();
        QCOMPARE(view.refreshes, before + 1);
    }
};

} // namespace tolvo

QTEST_MAIN(tolvo::ToolkitTest)
#include "ToolkitTest.moc"
