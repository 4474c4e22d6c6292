#include "Views/Cards/SummaryCard.h"

#include "Pixels.h"
#include "StoreHarness.h"
#include "Theme/CardBackground.h"
#include "Theme/Color.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"
#include "Views/Cards/SummaryRow.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(tolvo::TolvoConfig)

namespace tolvo {

namespace {

constexpr int cardWidth = 360;

QRect geometryIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// The colour of the first fully opaque pixel within `area` (points).
QColor solidColor(const QImage& image, const QRectF& area) {
    for (qreal y = area.top(); y < area.bottom(); y += 0.5) {
        for (qreal x = area.left(); x < area.right(); x += 0.5) {
            const QColor color = colorAt(image, {x, y});
            if (color.alpha() == 255)
                return color;
        }
    }
    return {};
}

TolvoConfig with(void (*change)(TolvoConfig&)) {
    TolvoConfig config;
    change(config);
    return config;
}

} // namespace

class SummaryCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadFonts(); }
    void init();
    void cleanup();
    void rowsNameTheirSymbolsAndTitles();
    void rowsRestateTheConfiguration_data();
    void rowsRestateTheConfiguration();
    void followsEveryChangeAlsoDuringARun();
    void ignoresTheRunState();
    void laysOutItsRows();

private:
    QStringList values() const;
    void settle();

    std::unique_ptr<StoreHarness> m_harness;
    std::unique_ptr<QWidget> m_host;
    SummaryCard* m_card = nullptr;
};

void SummaryCardTest::init() {
    m_harness = std::make_unique<StoreHarness>();
    m_harness->makeStore();
    m_host = std::make_unique<QWidget>();
    m_host->resize(cardWidth + 80, 700);
    m_card = new SummaryCard(m_harness->store, m_host.get());
    m_card->move(40, 40);
    m_card->resize(cardWidth, m_card->sizeHint().height());
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void SummaryCardTest::cleanup() {
    m_host.reset();
    m_card = nullptr;
    m_harness.reset();
}

QStringList SummaryCardTest::values() const {
    QStringList texts;
    for (std::size_t i = 0; i < SummaryCard::rowCount; ++i) {
        texts << m_card->row(i)->value();
    }
    return texts;
}

void SummaryCardTest::settle() {
    QTRY_VERIFY(!m_card->isRefreshPending());
    QCoreApplication::processEvents();
}

void SummaryCardTest::rowsNameTheirSymbolsAndTitles() {
    const QStringList icons{u"computermouse.fill"_qs, u"clock.fill"_qs, u"flag.fill"_qs,
                            u"keyboard.fill"_qs,      u"hourglass"_qs,  u"scope"_qs};
    const QStringList titles{u"Mouse Button"_qs, u"Click Interval"_qs, u"Stop After"_qs,
                             u"Hotkey"_qs,       u"Delay"_qs,          u"Stationary Check"_qs};
    for (std::size_t i = 0; i < SummaryCard::rowCount; ++i) {
        const auto index = static_cast<qsizetype>(i);
        QCOMPARE(m_card->row(i)->icon(), icons[index]);
        QVERIFY(SymbolImage::exists(icons[index]));
        QCOMPARE(m_card->row(i)->title(), titles[index]);
    }
    QCOMPARE(m_card->findChild<QLabel*>(QStringLiteral("title"))->text(), u"Summary"_qs);
}

void SummaryCardTest::rowsRestateTheConfiguration_data() {
    QTest::addColumn<TolvoConfig>("config");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("default") << TolvoConfig{}
                             << QStringList{u"Left Click"_qs, u"7.00 seconds"_qs, u"100 clicks"_qs,
                                            u"Not set"_qs,    u"0 seconds"_qs,    u"Off"_qs};
    QTest::newRow("one click, plural word, whole delay") << with([](TolvoConfig& c) {
        c.mouseButton = MouseButton::right;
        c.clickIntervalSeconds = 1;
        c.maxClicks = 1;
        c.startDelaySeconds = 3;
    }) << QStringList{u"Right Click"_qs, u"1.00 seconds"_qs, u"1 clicks"_qs,
                      u"Not set"_qs,     u"3 seconds"_qs,    u"Off"_qs};
    QTest::newRow("no count set") << with([](TolvoConfig& c) {
        c.maxClicks = std::nullopt;
        c.clickIntervalSeconds = 0.01;
    }) << QStringList{u"Left Click"_qs, u"0.01 seconds"_qs, u"0 clicks"_qs,
                      u"Not set"_qs,    u"0 seconds"_qs,    u"Off"_qs};
    QTest::newRow("until stopped, shortcut, fractions, stillness on") << with([](TolvoConfig& c) {
        c.mouseButton = MouseButton::middle;
        c.clickIntervalSeconds = 0.125;
        c.stopMode = StopMode::manual;
        c.maxClicks = 42;
        c.startDelaySeconds = 2.5;
        c.requireStationaryMouse = true;
        c.stationarySeconds = 1.5;
        c.hotkey = HotkeyCombo{(1ULL << 18) | (1ULL << 19), 8, "\u2303\u2325C"};
    }) << QStringList{u"Middle Click"_qs,  u"0.12 seconds"_qs, u"Run until stopped"_qs,
                      u"\u2303\u2325C"_qs, u"2.50 seconds"_qs, u"1.5 seconds"_qs};
    QTest::newRow("stillness off keeps its seconds to itself") << with([](TolvoConfig& c) {
        c.requireStationaryMouse = false;
        c.stationarySeconds = 4.25;
        c.startDelaySeconds = 3.999;
        c.clickIntervalSeconds = 3600;
    }) << QStringList{u"Left Click"_qs, u"3600.00 seconds"_qs, u"100 clicks"_qs,
                      u"Not set"_qs,    u"4.00 seconds"_qs,    u"Off"_qs};
}

void SummaryCardTest::rowsRestateTheConfiguration() {
    QFETCH(TolvoConfig, config);
    QFETCH(QStringList, expected);
    m_harness->setConfig(config);
    settle();
    QCOMPARE(values(), expected);
}

// A committed number, a toggled option, a chosen or cleared shortcut: each shows at once, also
// while clicking runs.
void SummaryCardTest::followsEveryChangeAlsoDuringARun() {
    m_harness->setConfig(StoreHarness::runConfig(1.0, 50));
    m_harness->store->start();
    m_harness->actor.advance(2500ms);
    QCOMPARE(m_harness->runtime().status, ClickerStatus::running);
    settle();
    QCOMPARE(m_card->row(2)->value(), u"50 clicks"_qs);

    TolvoConfig config = m_harness->store->config().get();
    config.maxClicks = 75;
    m_harness->setConfig(config);
    settle();
    QCOMPARE(m_card->row(2)->value(), u"75 clicks"_qs);

    config.requireStationaryMouse = true;
    config.stationarySeconds = 2;
    m_harness->setConfig(config);
    settle();
    QCOMPARE(m_card->row(5)->value(), u"2.0 seconds"_qs);

    config.hotkey = HotkeyCombo{1ULL << 20, 1, "\u2318S"};
    m_harness->setConfig(config);
    settle();
    QCOMPARE(m_card->row(3)->value(), u"\u2318S"_qs);
    config.hotkey = std::nullopt;
    m_harness->setConfig(config);
    settle();
    QCOMPARE(m_card->row(3)->value(), u"Not set"_qs);
}

// Clicking changes the run state many times a second; the summary has no part in it.
void SummaryCardTest::ignoresTheRunState() {
    settle();
    m_harness->setConfig(StoreHarness::runConfig(0.01, std::nullopt));
    settle();
    const int before = m_card->refreshCount();
    const QStringList shown = values();
    for (int turn = 0; turn < 20; ++turn) {
        if (turn == 0)
            m_harness->store->start();
        m_harness->actor.advance(50ms);
        QCoreApplication::processEvents();
    }
    QVERIFY(m_harness->runtime().clicksCompleted > 50);
    m_harness->store->stop();
    QCoreApplication::processEvents();
    QCOMPARE(m_card->refreshCount(), before);
    QCOMPARE(values(), shown);
}

void SummaryCardTest::laysOutItsRows() {
    settle();
    const QWidget* card = m_card->card();
    const auto* title = card->findChild<QLabel*>(QStringLiteral("title"));
    const QRect titleBox = geometryIn(title, card);
    QCOMPARE(titleBox.topLeft(), QPoint(22, 22));

    // The divider between the title and the rows: 1 point, 12 below the title.
    const QImage image = renderAt2x(*m_card);
    const int dividerY = titleBox.bottom() + 1 + 12;
    const QColor divider = colorAt(image, QPointF(cardWidth / 2.0, dividerY + 0.5));
    const QColor fill = Color::cardFill();
    QVERIFY2(divider.red() > fill.red() && !near(divider, fill, 2), qPrintable(divider.name()));
    QVERIFY(near(colorAt(image, QPointF(cardWidth / 2.0, dividerY - 1.5)), fill));
    QRect previous(22, dividerY, cardWidth - 44, 1);

    for (std::size_t i = 0; i < SummaryCard::rowCount; ++i) {
        const QRect row = geometryIn(m_card->row(i), card);
        QCOMPARE(row.left(), 22);
        QCOMPARE(row.width(), cardWidth - 44);
        QCOMPARE(row.top(), previous.bottom() + 1 + 12);
        // Drawn alone, on transparency: the symbol stays within its 18-point column, in the
        // secondary text colour, and the texts start 10 points after the column.
        SummaryRow* widget = m_card->row(i);
        const QImage ink = renderAt2x(*widget);
        const QRectF symbol = inkBounds(ink, QRectF(0, 0, 28, widget->height()), 128);
        QVERIFY(!symbol.isEmpty());
        QVERIFY(symbol.left() >= 0 && symbol.right() <= 18);
        const QColor symbolColor = solidColor(ink, symbol);
        QVERIFY2(near(symbolColor, Color::textSecondary(), 8), qPrintable(symbolColor.name()));
        const QRectF texts = inkBounds(ink, QRectF(18, 0, widget->width() - 18, widget->height()));
        QVERIFY2(texts.left() >= 28 && texts.left() < 31,
                 qPrintable(QStringLiteral("row %1 texts from %2").arg(i).arg(texts.left())));
        // Top aligned: the title's ink starts near the row's top, level with the symbol's.
        QVERIFY(texts.top() < 4);
        QVERIFY(symbol.top() < 4);
        QVERIFY(texts.bottom() <= widget->height());
        previous = row;
    }
    QCOMPARE(card->height(), previous.bottom() + 1 + 22);
}

} // namespace tolvo

QTEST_MAIN(tolvo::SummaryCardTest)
#include "SummaryCardTest.moc"
