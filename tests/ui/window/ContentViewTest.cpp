#include "Views/ContentView.h"

#include "FakeWorkspace.h"
#include "InMemoryUserDefaults.h"
#include "Models/HotkeyCombo.h"
#include "Services/DonationManager.h"
#include "StoreHarness.h"
#include "Theme/Color.h"
#include "Toolkit/Font.h"
#include "Toolkit/ObservingWidget.h"
#include "Toolkit/Sheet.h"
#include "Views/Cards/PermissionButton.h"
#include "Views/Cards/StatusCard.h"
#include "Views/Cards/StatusHeadline.h"
#include "Views/Controls/PrimaryActionButton.h"
#include "Views/Controls/SecondaryActionButton.h"
#include "Views/DonationPromptButton.h"
#include "Views/InfoBanner.h"
#include "Views/TitleBar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace tolvo {

using namespace std::chrono_literals;

namespace {

// The donation schedule's storage, telling the test each time the schedule is read.
class ObservedDefaults final : public UserDefaults {
public:
    std::optional<DefaultsValue> value(std::string_view key) const override {
        if (onRead)
            onRead(key);
        return m_values.value(key);
    }
    void set(std::string_view key, DefaultsValue value) override {
        m_values.set(key, std::move(value));
    }
    void setTogether(DefaultsEntries entries) override { m_values.setTogether(std::move(entries)); }
    void remove(std::string_view key) override { m_values.remove(key); }

    std::function<void(std::string_view)> onRead;

private:
    InMemoryUserDefaults m_values;
};

} // namespace

class ContentViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowHasAMinimumAndNoMaximum();
    void extraWidthGoesToTheLeftColumn();
    void titleBarStaysWhileTheCardsScroll();
    void buttonRulesCoverEveryStatus_data();
    void buttonRulesCoverEveryStatus();
    void buttonsFollowTheStore_data();
    void buttonsFollowTheStore();
    void startAndStopRunTheStore();
    void startingARunLeavesTheKeyboardWhereItWas();
    void startWaitsUntilTheLastRunsClicksHaveLanded();
    void showingChecksPermissionBeforeTheReminder();
    void dueReminderOpensTheSheetAndAnyDismissalClearsIt_data();
    void dueReminderOpensTheSheetAndAnyDismissalClearsIt();
    void bannerSaysItsText();
    void titleBarDrawsMascotNameAndHairline();
    void refusedStartShowsInTheStatusCard();
    void windowHasNoMenusAndNoShortcuts();
    void closingTheWindowMidRunLeavesNothingDangling();
    void everyTabStopIsAControl();

private:
    void makeView();
    void showView(QSize size = {ContentView::minimumWidth, ContentView::minimumHeight});
    void makeReminderDue();
    // The views refresh at most once per display frame, so a change shows a frame later.
    void settle() {
        QCoreApplication::processEvents();
        QTRY_VERIFY(!ObservingWidget::anyRefreshPending());
    }

    std::unique_ptr<StoreHarness> m_harness;
    std::unique_ptr<ObservedDefaults> m_donationDefaults;
    std::unique_ptr<FakeWorkspace> m_donationWorkspace;
    std::unique_ptr<ContentView> m_view;
};

void ContentViewTest::initTestCase() {
    loadFonts();
}

void ContentViewTest::init() {
    m_harness = std::make_unique<StoreHarness>();
    m_donationDefaults = std::make_unique<ObservedDefaults>();
    m_donationWorkspace = std::make_unique<FakeWorkspace>();
}

void ContentViewTest::cleanup() {
    // The view holds the store and the schedule over the harness's fakes: it goes first.
    if (m_view) {
        m_view->store().stop();
        m_view.reset();
    }
    m_harness.reset();
    m_donationDefaults.reset();
    m_donationWorkspace.reset();
}

void ContentViewTest::makeView() {
    m_view = std::make_unique<ContentView>(
        m_harness->actor,
        [this] {
            m_harness->makeStore();
            return m_harness->store;
        },
        [this] {
            return std::make_unique<DonationManager>(*m_donationDefaults, m_harness->actor,
                                                     *m_donationWorkspace);
        });
}

void ContentViewTest::showView(QSize size) {
    m_view->resize(size);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    settle();
}

void ContentViewTest::makeReminderDue() {
    const Date now = m_harness->actor.wallNow();
    m_donationDefaults->set("donation.firstLaunchAt", now - 1h);
    m_donationDefaults->set("donation.nextReminderAt", now - 1s);
    m_donationDefaults->set("donation.remindersShown", std::int64_t{0});
}

void ContentViewTest::windowHasAMinimumAndNoMaximum() {
    makeView();
    showView({400, 300});
    QCOMPARE(m_view->minimumSize(), QSize(920, 760));
    QCOMPARE(m_view->size(), QSize(920, 760));
    QCOMPARE(m_view->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    m_view->resize(2400, 1600);
    QCOMPARE(m_view->size(), QSize(2400, 1600));
}

void ContentViewTest::extraWidthGoesToTheLeftColumn() {
    makeView();
    showView();
    QCOMPARE(m_view->rightColumn()->width(), 280);
    const int narrowLeft = m_view->leftColumn()->width();
    // The content is padded by 20 at both sides with 16 between the columns.
    const int viewport = m_view->scrollArea()->viewport()->width();
    QCOMPARE(narrowLeft, viewport - 20 - 16 - 280 - 20);
    const QPoint rightTop = m_view->rightColumn()->mapTo(m_view.get(), QPoint(0, 0));
    QCOMPARE(rightTop.x() + 280, viewport - 20);
    // No top padding: the columns start right under the title bar.
    QCOMPARE(rightTop.y(), TitleBar::barHeight);
    QCOMPARE(m_view->leftColumn()->mapTo(m_view.get(), QPoint(0, 0)), QPoint(20, 64));

    m_view->resize(1400, 900);
    settle();
    QCOMPARE(m_view->rightColumn()->width(), 280);
    QCOMPARE(m_view->leftColumn()->width() - narrowLeft,
             m_view->scrollArea()->viewport()->width() - viewport);
    QCOMPARE(m_view->infoBanner()->width(),
             m_view->leftColumn()->width() + 16 + m_view->rightColumn()->width());
}

void ContentViewTest::titleBarStaysWhileTheCardsScroll() {
    makeView();
    showView();
    QScrollBar* bar = m_view->scrollArea()->verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the cards are taller than a minimum-size window");
    QVERIFY(!m_view->scrollArea()->isAncestorOf(m_view->titleBar()));

    const QRect titleBefore = m_view->titleBar()->geometry();
    const int bannerBefore = m_view->infoBanner()->mapTo(m_view.get(), QPoint(0, 0)).y();
    bar->setValue(bar->maximum());
    settle();
    QCOMPARE(m_view->titleBar()->geometry(), titleBefore);
    QCOMPARE(titleBefore, QRect(0, 0, m_view->width(), 64));
    const int bannerAfter = m_view->infoBanner()->mapTo(m_view.get(), QPoint(0, 0)).y();
    QCOMPARE(bannerBefore - bannerAfter, bar->maximum());
    // Scrolled to the end, the banner sits 20 above the window's bottom edge.
    QCOMPARE(bannerAfter + m_view->infoBanner()->height() + 20, m_view->height());
}

void ContentViewTest::buttonRulesCoverEveryStatus_data() {
    QTest::addColumn<ClickerStatus>("status");
    QTest::addColumn<bool>("startWhenValid");
    QTest::addColumn<bool>("running");
    QTest::newRow("idle") << ClickerStatus::idle << true << false;
    QTest::newRow("arming") << ClickerStatus::arming << true << true;
    QTest::newRow("delayed") << ClickerStatus::delayed << false << true;
    QTest::newRow("running") << ClickerStatus::running << false << true;
    QTest::newRow("paused") << ClickerStatus::paused << true << true;
    QTest::newRow("completed") << ClickerStatus::completed << true << false;
    QTest::newRow("error") << ClickerStatus::error << true << false;
}

void ContentViewTest::buttonRulesCoverEveryStatus() {
    QFETCH(ClickerStatus, status);
    QFETCH(bool, startWhenValid);
    QFETCH(bool, running);
    TolvoConfig invalid;
    invalid.clickIntervalSeconds = 0;
    QCOMPARE(ContentView::isStartEnabled(TolvoConfig{}, status), startWhenValid);
    QCOMPARE(ContentView::isStartEnabled(invalid, status), false);
    // While the last run's clicks are still landing, whatever the status.
    QCOMPARE(ContentView::isStartEnabled(TolvoConfig{}, status, true), false);
    QCOMPARE(ContentView::isRunningState(status), running);
}

// Every status the store can reach, reached through the store, with the buttons as they show.
void ContentViewTest::buttonsFollowTheStore_data() {
    QTest::addColumn<QString>("reach");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<ClickerStatus>("status");
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<bool>("stopEnabled");
    for (const bool valid : {true, false}) {
        const char* config = valid ? "valid" : "invalid";
        const auto row = [&](const char* reach, ClickerStatus status, bool start, bool stop) {
            QTest::addRow("%s, %s", reach, config)
                << QString::fromLatin1(reach) << valid << status << (start && valid) << stop;
        };
        row("idle", ClickerStatus::idle, true, false);
        row("delayed", ClickerStatus::delayed, false, true);
        row("running", ClickerStatus::running, false, true);
        row("completed", ClickerStatus::completed, true, false);
        row("error", ClickerStatus::error, true, false);
    }
}

void ContentViewTest::buttonsFollowTheStore() {
    QFETCH(QString, reach);
    QFETCH(bool, valid);
    QFETCH(ClickerStatus, status);
    QFETCH(bool, startEnabled);
    QFETCH(bool, stopEnabled);

    makeView();
    showView();
    TolvoStore& store = m_view->store();
    TolvoConfig config = StoreHarness::runConfig(0.5, 1);
    if (reach == u"delayed")
        config.startDelaySeconds = 5;
    if (reach == u"running")
        config.maxClicks = 100;
    store.config().set(config);
    if (reach == u"error")
        m_harness->trust.trusted = false;
    if (reach != u"idle")
        store.start();
    if (reach == u"completed") {
        m_harness->actor.advance(1s);
        // The run's click is posted and has had its moment to land.
        m_harness->engineQueue->items.drain();
        m_harness->actor.advance(1s);
    }
    // A loaded or imported configuration that breaks the limits: the run state stays.
    if (!valid) {
        config.clickIntervalSeconds = 0;
        store.config().set(config);
    }
    QCOMPARE(store.runtime()->status, status);

    QTRY_COMPARE(m_view->startButton()->isEnabled(), startEnabled);
    QCOMPARE(m_view->stopButton()->isEnabled(), stopEnabled);
    QCOMPARE(m_view->stopButton()->isActive(), stopEnabled);
}

void ContentViewTest::startAndStopRunTheStore() {
    makeView();
    showView();
    TolvoStore& store = m_view->store();
    store.config().set(StoreHarness::runConfig(1, std::nullopt));
    QTest::mouseClick(m_view->startButton(), Qt::LeftButton);
    QCOMPARE(store.runtime()->status, ClickerStatus::running);
    QTRY_VERIFY(m_view->stopButton()->isEnabled());
    QVERIFY(!m_view->startButton()->isEnabled());
    // A click on the disabled Start reaches nothing.
    QTest::mouseClick(m_view->startButton(), Qt::LeftButton);
    QCOMPARE(store.runtime()->status, ClickerStatus::running);

    QTest::mouseClick(m_view->stopButton(), Qt::LeftButton);
    QCOMPARE(store.runtime()->status, ClickerStatus::idle);
    QTRY_VERIFY(m_view->startButton()->isEnabled());
    QVERIFY(!m_view->stopButton()->isEnabled());
    QVERIFY(!m_view->stopButton()->isActive());
}

void ContentViewTest::startingARunLeavesTheKeyboardWhereItWas() {
    makeView();
    showView();
    QApplication::setActiveWindow(m_view.get());
    TolvoStore& store = m_view->store();
    store.config().set(StoreHarness::runConfig(1, std::nullopt));
    settle();

    // Clicked, Start takes no focus, so disabling itself moves no focus ring onto another
    // control.
    auto* const field = m_view->findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    field->setFocus(Qt::MouseFocusReason);
    QWidget* const focused = QApplication::focusWidget();
    QCOMPARE(focused, field);
    QTest::mouseClick(m_view->startButton(), Qt::LeftButton);
    QCOMPARE(store.runtime()->status, ClickerStatus::running);
    settle();
    QCOMPARE(QApplication::focusWidget(), focused);
    store.stop();
    settle();

    // Pressed from the keyboard, Start hands its focus to Stop.
    m_view->startButton()->setFocus(Qt::TabFocusReason);
    QVERIFY(m_view->startButton()->hasFocus());
    QTest::keyClick(m_view->startButton(), Qt::Key_Space);
    QCOMPARE(store.runtime()->status, ClickerStatus::running);
    settle();
    QVERIFY(m_view->stopButton()->hasFocus());
    store.stop();
}

void ContentViewTest::startWaitsUntilTheLastRunsClicksHaveLanded() {
    makeView();
    showView();
    TolvoStore& store = m_view->store();
    store.config().set(StoreHarness::runConfig(0.05, 3));
    store.toggleStartStop();
    m_harness->actor.advance(1s);
    QCOMPARE(store.runtime()->status, ClickerStatus::completed);
    settle();
    QVERIFY(!m_view->startButton()->isEnabled());
    // A click on Start now, as the run's own last click would be, starts nothing.
    QTest::mouseClick(m_view->startButton(), Qt::LeftButton);
    QCOMPARE(store.runtime()->status, ClickerStatus::completed);

    m_harness->engineQueue->items.drain();
    m_harness->actor.advance(199ms);
    settle();
    QVERIFY(!m_view->startButton()->isEnabled());
    m_harness->actor.advance(1ms);
    QTRY_VERIFY(m_view->startButton()->isEnabled());
    QTest::mouseClick(m_view->startButton(), Qt::LeftButton);
    QCOMPARE(store.runtime()->status, ClickerStatus::running);
}

void ContentViewTest::showingChecksPermissionBeforeTheReminder() {
    m_harness->trust.trusted = false;
    makeView();
    // Making the schedule already reads it; what counts is what showing the window does.
    std::vector<int> promptsAtEachRead;
    m_donationDefaults->onRead = [&](std::string_view key) {
        if (key == "donation.nextReminderAt")
            promptsAtEachRead.push_back(m_harness->trust.promptRequests);
    };
    QCOMPARE(m_harness->trust.promptRequests, 0);
    showView();
    QCOMPARE(m_harness->trust.promptRequests, 1);
    QCOMPARE(promptsAtEachRead, std::vector<int>{1});
    QVERIFY(!m_view->store().hasAccessibilityPermission().get());
    auto* status = m_view->rightColumn()->findChild<StatusCard*>();
    QVERIFY(status);
    QTRY_VERIFY(status->permissionButton()->isVisible());

    // Only the first showing runs the checks.
    m_view->hide();
    m_view->show();
    settle();
    QCOMPARE(m_harness->trust.promptRequests, 1);
    QCOMPARE(promptsAtEachRead.size(), std::size_t{1});
}

void ContentViewTest::dueReminderOpensTheSheetAndAnyDismissalClearsIt_data() {
    QTest::addColumn<QString>("dismissal");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("window closed") << QStringLiteral("close");
    QTest::newRow("Maybe later") << QStringLiteral("later");
}

void ContentViewTest::dueReminderOpensTheSheetAndAnyDismissalClearsIt() {
    QFETCH(QString, dismissal);
    makeReminderDue();
    makeView();
    showView();
    DonationManager& donations = m_view->donations();
    QVERIFY(donations.isPromptVisible.get());
    QTRY_VERIFY(m_view->donationSheet()->isOpen());
    QDialog* dialog = m_view->donationSheet()->dialog();
    QVERIFY(dialog->isVisible());

    if (dismissal == u"escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else if (dismissal == u"close") {
        dialog->close();
    } else {
        auto* later = dialog->findChild<DonationPromptButton*>(QStringLiteral("tertiaryButton"));
        QVERIFY(later);
        QTest::mouseClick(later, Qt::LeftButton);
    }
    QCOMPARE(donations.isPromptVisible.get(), false);
    QTRY_VERIFY(!m_view->donationSheet()->isOpen());
}

void ContentViewTest::bannerSaysItsText() {
    makeView();
    QCOMPARE(m_view->infoBanner()->textLabel()->text(),
             QStringLiteral("Tolvo will automatically click based on your settings. Use "
                            "responsibly and respect other applications."));
    QVERIFY(m_view->infoBanner()->textLabel()->wordWrap());
}

void ContentViewTest::refusedStartShowsInTheStatusCard() {
    m_harness->trust.trusted = false;
    makeView();
    m_view->store().start();
    showView();
    QCOMPARE(m_view->store().runtime()->status, ClickerStatus::error);
    auto* status = m_view->rightColumn()->findChild<StatusCard*>();
    QVERIFY(status);
    QTRY_COMPARE(status->headline()->text(), QStringLiteral("Error"));
    QVERIFY(status->permissionButton()->isVisible());
    QVERIFY(m_view->startButton()->isEnabled());
    QVERIFY(!m_view->stopButton()->isEnabled());
}

// Only the system-wide shortcut starts or stops clicking, and nothing opens a second window.
void ContentViewTest::windowHasNoMenusAndNoShortcuts() {
    makeView();
    showView();
    QVERIFY(m_view->findChildren<QMenuBar*>().isEmpty());
    QVERIFY(m_view->findChildren<QShortcut*>().isEmpty());
    for (const QAction* action : m_view->findChildren<QAction*>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
    QVERIFY(m_view->actions().isEmpty());
}

// A run holds the store past the window; its later clicks and writes must reach no widget.
void ContentViewTest::closingTheWindowMidRunLeavesNothingDangling() {
    makeView();
    showView();
    m_view->store().config().set(StoreHarness::runConfig(0.1, std::nullopt));
    QTest::mouseClick(m_view->startButton(), Qt::LeftButton);
    QCOMPARE(m_harness->store->runtime()->status, ClickerStatus::running);
    m_view.reset();
    m_harness->actor.advance(1s);
    settle();
    QVERIFY(m_harness->runtime().clicksCompleted >= 10);
    m_harness->store->stop();
    QCOMPARE(m_harness->runtime().status, ClickerStatus::idle);
}

// Tab walks the window's controls and nothing else: no stop the user cannot see.
void ContentViewTest::everyTabStopIsAControl() {
    makeView();
    showView();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_view->startButton()->setFocus(Qt::TabFocusReason);
    QWidget* const start = QApplication::focusWidget();
    QCOMPARE(start, m_view->startButton());

    QStringList stops;
    QWidget* focused = start;
    do {
        QTest::keyClick(m_view->windowHandle(), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY2(next && next != focused, "Tab moves on");
        focused = next;
        stops << QString::fromLatin1(focused->metaObject()->className());
        // The scroll area, its viewport and its scroll bar take no focus; the cards do.
        QVERIFY2(!m_view->scrollArea()->isAncestorOf(focused) ||
                     m_view->scrollArea()->widget()->isAncestorOf(focused),
                 qPrintable(stops.join(u' ')));
        QVERIFY2(stops.size() < 100, "Tab comes back round");
    } while (focused != start);
}

void ContentViewTest::titleBarDrawsMascotNameAndHairline() {
    TitleBar bar;
    bar.resize(920, 200);
    QCOMPARE(bar.height(), 64);
    QCOMPARE(bar.imageRect(), QRect(20, 6, 52, 52));
    QCOMPARE(bar.titleRect().left(), 82.0);

    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Color::appBackgroundTop());
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The strip is appBackgroundTop at 0.6 over the background; the last row is lifted by the
    // white hairline.
    const QColor strip = image.pixelColor(600, 62);
    const QColor hairline = image.pixelColor(600, 63);
    QVERIFY(hairline.lightness() > strip.lightness());
    QVERIFY(hairline.lightness() - strip.lightness() < 20);
    // Something of the mascot and of the name is drawn where they belong.
    const auto inked = [&image, strip](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y) != strip)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(inked(bar.imageRect()));
    QVERIFY(inked(bar.titleRect().toAlignedRect()));
    QVERIFY(!inked(QRect(400, 0, 500, 60)));
}

} // namespace tolvo

QTEST_MAIN(tolvo::ContentViewTest)
#include "ContentViewTest.moc"
