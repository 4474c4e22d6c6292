#include "Theme/AppBackground.h"
#include "Theme/CardBackground.h"
#include "Theme/Color.h"
#include "Theme/Formatting.h"
#include "Theme/Radius.h"
#include "Theme/SectionHeader.h"
#include "Theme/Spacing.h"
#include "Toolkit/AssetImage.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <clocale>
#include <cmath>
#include <limits>

namespace tolvo {

namespace {

QImage renderAt2x(QWidget& widget) {
    widget.ensurePolished();
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// The colour at a point in points of a 2x render.
QColor at(const QImage& image, qreal x, qreal y) {
    return image.pixelColor(static_cast<int>(x * 2), static_cast<int>(y * 2));
}

bool near(const QColor& a, const QColor& b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance &&
           std::abs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }

    void formatSeconds_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << QStringLiteral("2");
        QTest::newRow("seven") << 7.0 << QStringLiteral("7");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("sixty") << 60.0 << QStringLiteral("60");
        QTest::newRow("negative whole") << -2.0 << QStringLiteral("-2");
        QTest::newRow("half") << 1.5 << QStringLiteral("1.50");
        QTest::newRow("tenth") << 0.1 << QStringLiteral("0.10");
        QTest::newRow("rounds up past whole") << 3.999 << QStringLiteral("4.00");
        QTest::newRow("negative fraction") << -0.5 << QStringLiteral("-0.50");
        QTest::newRow("negative with fraction") << -2.5 << QStringLiteral("-2.50");
        QTest::newRow("large whole") << 86400.0 << QStringLiteral("86400");
        QTest::newRow("no grouping") << 1234567.25 << QStringLiteral("1234567.25");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("nan");
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity()
                                  << QStringLiteral("inf");
        QTest::newRow("minus infinity")
            << -std::numeric_limits<double>::infinity() << QStringLiteral("-inf");
    }
    void formatSeconds() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(tolvo::formatSeconds(value), text);
    }

    void formatInterval_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1.0 << QStringLiteral("1 click every 1.00 second");
        QTest::newRow("just below one") << 0.996 << QStringLiteral("1 click every 1.00 second");
        QTest::newRow("just above one") << 1.004 << QStringLiteral("1 click every 1.00 second");
        QTest::newRow("rounds to one, plural")
            << 0.995 << QStringLiteral("1 click every 0.99 seconds");
        QTest::newRow("two") << 2.0 << QStringLiteral("1 click every 2.00 seconds");
        QTest::newRow("tenth") << 0.1 << QStringLiteral("1 click every 0.10 seconds");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN()
                             << QStringLiteral("1 click every nan seconds");
    }
    void formatInterval() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(tolvo::formatInterval(value), text);
    }

    // Qt adopts the environment's locale for the C library; a decimal comma there must not
    // reach these texts.
    void formattingIgnoresTheProcessLocale() {
        const char* chosen = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        if (!chosen) {
            chosen = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
        }
        if (!chosen) {
            QSKIP("no locale with a decimal comma installed");
        }
        QCOMPARE(tolvo::formatSeconds(1.5), QStringLiteral("1.50"));
        QCOMPARE(tolvo::formatInterval(2), QStringLiteral("1 click every 2.00 seconds"));
        std::setlocale(LC_NUMERIC, "C");
    }

    void palette_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::addColumn<double>("opacity");
        const auto row = [](const char* name, const QColor& c, double r, double g, double b,
                            double a) { QTest::newRow(name) << c << r << g << b << a; };
        row("appBackground", Color::appBackground(), 0.039, 0.063, 0.122, 1);
        row("appBackgroundTop", Color::appBackgroundTop(), 0.047, 0.078, 0.149, 1);
        row("appBackgroundBot", Color::appBackgroundBot(), 0.027, 0.047, 0.098, 1);
        row("cardFill", Color::cardFill(), 0.067, 0.098, 0.176, 1);
        row("cardFillHover", Color::cardFillHover(), 0.082, 0.118, 0.212, 1);
        row("cardStroke", Color::cardStroke(), 1, 1, 1, 0.06);
        row("cardStrokeStrong", Color::cardStrokeStrong(), 1, 1, 1, 0.1);
        row("textPrimary", Color::textPrimary(), 1, 1, 1, 1);
        row("textSecondary", Color::textSecondary(), 0.64, 0.69, 0.78, 1);
        row("textMuted", Color::textMuted(), 0.46, 0.5, 0.6, 1);
        row("accentBlue", Color::accentBlue(), 0.33, 0.55, 1.0, 1);
        row("accentBlueDeep", Color::accentBlueDeep(), 0.19, 0.42, 0.97, 1);
        row("accentBlueSoft", Color::accentBlueSoft(), 0.33, 0.55, 1.0, 0.16);
        row("accentBlueBorder", Color::accentBlueBorder(), 0.33, 0.55, 1.0, 0.35);
        row("statusRunning", Color::statusRunning(), 0.27, 0.85, 0.51, 1);
        row("statusIdle", Color::statusIdle(), 0.45, 0.6, 0.9, 1);
        row("statusDelayed", Color::statusDelayed(), 0.98, 0.74, 0.22, 1);
        row("statusCompleted", Color::statusCompleted(), 0.27, 0.85, 0.51, 1);
        row("statusError", Color::statusError(), 0.98, 0.37, 0.37, 1);
        row("statusPaused", Color::statusPaused(), 0.75, 0.55, 0.95, 1);
        row("statusArming", Color::statusArming(), 0.55, 0.78, 1.0, 1);
        row("fieldFill", Color::fieldFill(), 0.051, 0.075, 0.141, 1);
        row("fieldStroke", Color::fieldStroke(), 1, 1, 1, 0.09);
        row("fieldStrokeFocus", Color::fieldStrokeFocus(), 0.33, 0.55, 1.0, 0.6);
        row("white", Color::white(), 1, 1, 1, 1);
        row("black", Color::black(), 0, 0, 0, 1);
        row("clear", Color::clear(), 0, 0, 0, 0);
    }
    void palette() {
        QFETCH(QColor, color);
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QFETCH(double, opacity);
        // QColor keeps 16 bits a component: exact to far below one 8-bit step.
        QVERIFY(std::abs(color.redF() - red) < 1e-5);
        QVERIFY(std::abs(color.greenF() - green) < 1e-5);
        QVERIFY(std::abs(color.blueF() - blue) < 1e-5);
        QVERIFY(std::abs(color.alphaF() - opacity) < 1e-5);
    }

    void paletteEntriesAreBuiltOnce() {
        QCOMPARE(&Color::cardFill(), &Color::cardFill());
        QVERIFY(&Color::statusCompleted() != &Color::statusRunning());
        QCOMPARE(Color::statusCompleted(), Color::statusRunning());
    }

    void metrics() {
        QCOMPARE(Spacing::xs, 6.0);
        QCOMPARE(Spacing::sm, 10.0);
        QCOMPARE(Spacing::md, 16.0);
        QCOMPARE(Spacing::lg, 22.0);
        QCOMPARE(Spacing::xl, 28.0);
        QCOMPARE(Radius::field, 10.0);
        QCOMPARE(Radius::card, 16.0);
        QCOMPARE(Radius::button, 12.0);
    }

    void cardPadsItsContent_data() {
        QTest::addColumn<qreal>("padding");
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << Spacing::lg << 22;
        QTest::newRow("zero") << 0.0 << 0;
    }
    void cardPadsItsContent() {
        QFETCH(qreal, padding);
        QFETCH(int, expected);
        QWidget window;
        auto* content = new QWidget(&window);
        content->setFixedSize(200, 100);
        CardBackground* card = cardBackground(content, padding);
        card->adjustSize();
        QCOMPARE(card->size(), QSize(200 + 2 * expected, 100 + 2 * expected));
        QCOMPARE(content->geometry().topLeft(), QPoint(expected, expected));
        QCOMPARE(card->parentWidget(), &window);
    }

    void cardDefaultPaddingIs22() {
        CardBackground card;
        QCOMPARE(card.contentsMargins(), QMargins(22, 22, 22, 22));
    }

    // A 300 x 200 card keeps its fill and its 1-point border inside its own outline.
    void cardChromeLiesInsideItsOutline() {
        QImage image(QSize(320, 220) * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            CardBackground::paintChrome(painter, QRectF(10, 10, 300, 200));
        }
        // Nothing outside the outline.
        QCOMPARE(at(image, 160, 9.75).alpha(), 0);
        QCOMPARE(at(image, 310.25, 110).alpha(), 0);
        QCOMPARE(at(image, 160, 210.25).alpha(), 0);
        // The border's outer half-point and the fill just inside it.
        const QColor border = at(image, 160, 10.25);
        const QColor fill = at(image, 160, 110);
        QVERIFY(near(fill, Color::cardFill()));
        QVERIFY(border.lightness() > fill.lightness());
        QVERIFY(near(at(image, 160, 11.25), Color::cardFill()));
    }

    void cardCastsItsShadowOnTheWindow() {
        AppBackground window;
        window.resize(400, 320);
        auto* card = new CardBackground(Spacing::lg, &window);
        card->setGeometry(50, 50, 300, 200);
        const QImage image = renderAt2x(window);
        QImage bare(image.size(), image.format());
        bare.setDevicePixelRatio(2);
        {
            QPainter painter(&bare);
            AppBackground::paint(painter, QRectF(0, 0, 400, 320));
        }
        // Below the card, where the 12-point offset carries the shadow, the background is
        // darker than without the card; above it, hardly touched.
        QVERIFY(at(image, 200, 258).lightness() < at(bare, 200, 258).lightness() - 2);
        QVERIFY(std::abs(at(image, 200, 40).lightness() - at(bare, 200, 40).lightness()) <= 2);
        QVERIFY(near(at(image, 200, 150), Color::cardFill()));
    }

    void sectionHeaderTintsTileAndSymbol_data() {
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QColor>("tint");
        QTest::newRow("default accentBlue") << QColor() << Color::accentBlue();
        QTest::newRow("statusRunning") << Color::statusRunning() << Color::statusRunning();
    }
    void sectionHeaderTintsTileAndSymbol() {
        QFETCH(QColor, given);
        QFETCH(QColor, tint);
        SectionHeader header(QStringLiteral("stop.fill"), QStringLiteral("Stop Conditions"), given);
        header.resize(320, 28);
        QCOMPARE(header.iconColor(), tint);
        const QImage image = renderAt2x(header);
        // The tile beside the glyph: the tint at 0.14 over nothing.
        const QColor tile = at(image, 3, 14);
        QVERIFY(std::abs(tile.alphaF() - 0.14) < 0.01);
        QVERIFY(near(QColor(tile.red(), tile.green(), tile.blue()), tint, 8));
        // The middle of the "stop" square is the symbol itself in the tint.
        const QColor symbol = at(image, 14, 14);
        QVERIFY(near(symbol, tint, 3));
    }

    void sectionHeaderShowsTitleVerbatim() {
        SectionHeader header(QStringLiteral("gearshape.fill"), QStringLiteral("settings.title"));
        QCOMPARE(header.title(), QStringLiteral("settings.title"));
        QCOMPARE(header.accessibleName(), QStringLiteral("settings.title"));
        QVERIFY(header.sizeHint().height() >= 28);
        QVERIFY(header.sizeHint().width() > 28 + 10);
    }

    void backgroundGlowsBlueAtTopLeft() {
        AppBackground background;
        background.resize(900, 700);
        const QImage image = renderAt2x(background);
        const QColor corner = at(image, 1, 1);
        const QColor topRight = at(image, 899, 1);
        const QColor bottom = at(image, 450, 699);
        // The glow adds blue at the top-left and is gone 520 points away.
        QVERIFY(corner.blue() > topRight.blue() + 10);
        QVERIFY(near(topRight, Color::appBackgroundTop(), 3));
        QVERIFY(near(bottom, Color::appBackgroundBot(), 3));
        QCOMPARE(corner.alpha(), 255);
    }

    void textUsesEmbeddedInter_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("qtWeight");
        QTest::newRow("regular") << static_cast<int>(FontWeight::regular) << int(QFont::Normal);
        QTest::newRow("medium") << static_cast<int>(FontWeight::medium) << int(QFont::Medium);
        QTest::newRow("semibold") << static_cast<int>(FontWeight::semibold) << int(QFont::DemiBold);
        QTest::newRow("bold") << static_cast<int>(FontWeight::bold) << int(QFont::Bold);
    }
    void textUsesEmbeddedInter() {
        QFETCH(int, weight);
        QFETCH(int, qtWeight);
        const QFont f = font(13.5, static_cast<FontWeight>(weight));
        const QFontInfo info(f);
        QCOMPARE(info.family(), QStringLiteral("Inter"));
        QCOMPARE(info.weight(), qtWeight);
        // One point is one device-independent pixel. Qt draws fonts at whole pixel sizes, so
        // 13.5 points is drawn at 14 pixels.
        QCOMPARE(info.pixelSize(), 14);
        QCOMPARE(QFontInfo(font(17, static_cast<FontWeight>(weight))).pixelSize(), 17);
        QCOMPARE(QFontInfo(font(14, static_cast<FontWeight>(weight), FontDesign::rounded)).family(),
                 QStringLiteral("Inter"));
    }

    // Every symbol a view names is in the table and draws something.
    void symbolsResolveAndDraw_data() {
        QTest::addColumn<QString>("name");
        const char* used[] = {"computermouse",
                              "computermouse.fill",
                              "dot.circle",
                              "chevron.up",
                              "chevron.down",
                              "chevron.down.circle.fill",
                              "checkmark",
                              "checkmark.circle.fill",
                              "xmark.circle.fill",
                              "keyboard.fill",
                              "stop.circle.fill",
                              "play.fill",
                              "stop.fill",
                              "clock.fill",
                              "flag.fill",
                              "hourglass",
                              "scope",
                              "info.circle.fill",
                              "exclamationmark.shield.fill",
                              "heart.fill",
                              "line.3.horizontal",
                              "square.and.arrow.down",
                              "square.and.arrow.up",
                              "arrow.counterclockwise",
                              "gearshape.fill"};
        for (const char* name : used) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void symbolsResolveAndDraw() {
        QFETCH(QString, name);
        QVERIFY(SymbolImage::exists(name));
        const QPainterPath path = SymbolImage::path(name, 16, FontWeight::regular, QPointF(0, 0));
        QVERIFY(!path.isEmpty());
        const QRectF bounds = path.boundingRect();
        // Centred on the point asked for, within the box of its size.
        const qreal box = SymbolImage::boxSize(16);
        QVERIFY(bounds.width() > 4 && bounds.height() > 4);
        QVERIFY(bounds.left() >= -box / 2 - 1 && bounds.right() <= box / 2 + 1);
        QVERIFY(bounds.top() >= -box / 2 - 1 && bounds.bottom() <= box / 2 + 1);
    }

    void symbolWeightThickensTheGlyph() {
        const auto inkOf = [](FontWeight weight) {
            QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            SymbolImage::paint(painter, u"checkmark", QRectF(0, 0, 64, 64), 40, weight, Qt::white);
            painter.end();
            long sum = 0;
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    sum += qAlpha(image.pixel(x, y));
                }
            }
            return sum;
        };
        QVERIFY(inkOf(FontWeight::bold) > inkOf(FontWeight::semibold));
        QVERIFY(inkOf(FontWeight::semibold) > inkOf(FontWeight::regular));
        QVERIFY(SymbolImage::path(u"computermouse", 16, FontWeight::regular, {}) !=
                SymbolImage::path(u"computermouse.fill", 16, FontWeight::regular, {}));
    }

    void unknownSymbolDrawsNothing() {
        QVERIFY(!SymbolImage::exists(u"no.such.symbol"));
        QVERIFY(SymbolImage::path(u"no.such.symbol", 16, FontWeight::bold, {}).isEmpty());
        QCOMPARE(SymbolImage::codepoint(u"no.such.symbol"), char32_t(0));
    }

    void assetsResolveAndRender_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("frame");
        QTest::newRow("DragonIdle title bar") << QStringLiteral("DragonIdle") << QSize(52, 52);
        QTest::newRow("DragonIdle donation") << QStringLiteral("DragonIdle") << QSize(56, 56);
        QTest::newRow("DragonIdle resting") << QStringLiteral("DragonIdle") << QSize(160, 160);
        QTest::newRow("DragonFly flying") << QStringLiteral("DragonFly") << QSize(180, 140);
        for (int i = 1; i <= 7; ++i) {
            const QString name = QStringLiteral("DragonFly%1").arg(i);
            QTest::newRow(qPrintable(name)) << name << QSize(180, 140);
        }
        QTest::newRow("Logo") << QStringLiteral("Logo") << QSize(160, 160);
    }
    void assetsResolveAndRender() {
        QFETCH(QString, name);
        QFETCH(QSize, frame);
        QVERIFY(AssetImage::exists(name));
        QVERIFY(AssetImage::names().contains(name));
        const QImage image = AssetImage::image(name, frame, 2);
        QCOMPARE(image.size(), frame * 2);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ink += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            }
        }
        // A good part of the frame is picture, not a sliver.
        QVERIFY2(ink > image.width() * image.height() / 5, qPrintable(QString::number(ink)));
    }

    void everyListedAssetExists() {
        QCOMPARE(AssetImage::names().size(), 10);
        for (const QString& name : AssetImage::names()) {
            QVERIFY2(AssetImage::exists(name), qPrintable(name));
        }
        QVERIFY(!AssetImage::exists(u"DragonSleep"));
    }

    // Shown whole and centred, not stretched, in a frame of another aspect ratio.
    void assetFitsItsFrame() {
        const QSizeF natural = AssetImage::naturalSize(u"DragonFly");
        QVERIFY(!natural.isEmpty());
        const QRectF fitted = AssetImage::fittedRect(u"DragonFly", QRectF(0, 0, 160, 160));
        QVERIFY(std::abs(fitted.width() / fitted.height() - natural.width() / natural.height()) <
                1e-6);
        QCOMPARE(fitted.center(), QPointF(80, 80));
        QVERIFY(fitted.width() <= 160.0001 && fitted.height() <= 160.0001);
        QVERIFY(std::abs(fitted.width() - 160) < 1e-6 || std::abs(fitted.height() - 160) < 1e-6);
    }
};

} // namespace tolvo

QTEST_MAIN(tolvo::ThemeTest)
#include "ThemeTest.moc"
