#include "Views/DonationPromptView.h"

#include "FakeWorkspace.h"
#include "InMemoryUserDefaults.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Services/DonationManager.h"
#include "Theme/Color.h"
#include "Toolkit/Font.h"
#include "Toolkit/Sheet.h"
#include "Views/DonationPromptButton.h"
#include "VirtualMainActor.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace tolvo {
class DonationPromptViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void offerStateShowsTheOfferTexts();
    void awaitingStateAddsTheNoteAndSwapsTheRow();
    void eachButtonMakesOneCall_data();
    void eachButtonMakesOneCall();
    void returnPressesNoButton();
    void strayKeysOnAFreshSheetStoreNothing();
    void aTabbedToButtonWearsTheFocusRing_data();
    void aTabbedToButtonWearsTheFocusRing();
    void aPageThatDidNotOpenLeavesTheOffer();
    void buttonsWearTheirStyles();
    void bodyWrapsAndPushesTheRowDown();
    void sheetFollowsTheFlagAndItsDismissalLeavesTheScheduleDue();
    void answersCloseTheSheetThroughTheFlag();

private:
    std::unique_ptr<Sheet> presentSheet(QWidget& host) const;
    DonationPromptButton* button(const char* name) const;
    QLabel* label(const char* name) const;
    void checkRow() const;

    std::unique_ptr<VirtualMainActor> m_actor;
    std::unique_ptr<InMemoryUserDefaults> m_defaults;
    std::unique_ptr<FakeWorkspace> m_workspace;
    std::unique_ptr<DonationManager> m_manager;
    std::unique_ptr<DonationPromptView> m_view;
};

void DonationPromptViewTest::initTestCase() {
    loadFonts();
}

void DonationPromptViewTest::init() {
    m_actor = std::make_unique<VirtualMainActor>();
    m_defaults = std::make_unique<InMemoryUserDefaults>();
    // A reminder that is due: the prompt is what the sheet would show now.
    m_defaults->set("donation.firstLaunchAt", m_actor->wallNow() - 1h);
    m_defaults->set("donation.nextReminderAt", m_actor->wallNow() - 1s);
    m_defaults->set("donation.remindersShown", std::int64_t{0});
    m_workspace = std::make_unique<FakeWorkspace>();
    m_manager = std::make_unique<DonationManager>(*m_defaults, *m_actor, *m_workspace);
    QVERIFY(m_manager->isPromptVisible.get());
    m_view = std::make_unique<DonationPromptView>(*m_manager);
    m_view->resize(m_view->sizeHint());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void DonationPromptViewTest::cleanup() {
    m_view.reset();
    m_manager.reset();
    m_workspace.reset();
    m_defaults.reset();
    m_actor.reset();
}

// The sheet as the window presents it, following the manager's flag.
std::unique_ptr<Sheet> DonationPromptViewTest::presentSheet(QWidget& host) const {
    DonationManager& manager = *m_manager;
    auto sheet = std::make_unique<Sheet>(
        &host,
        Binding<bool>([&manager] { return manager.isPromptVisible.get(); },
                      [&manager](bool visible) { manager.isPromptVisible.set(visible); }),
        [&manager] { return new DonationPromptView(manager); });
    sheet->update();
    return sheet;
}

DonationPromptButton* DonationPromptViewTest::button(const char* name) const {
    return m_view->findChild<DonationPromptButton*>(QString::fromLatin1(name));
}

QLabel* DonationPromptViewTest::label(const char* name) const {
    return m_view->findChild<QLabel*>(QString::fromLatin1(name));
}

// The first two buttons together at the left, the tertiary one at the right edge, one row.
void DonationPromptViewTest::checkRow() const {
    const QRect primary = button("primaryButton")->geometry();
    const QRect secondary = button("secondaryButton")->geometry();
    const QRect tertiary = button("tertiaryButton")->geometry();
    QCOMPARE(primary.left(), 24);
    QCOMPARE(secondary.left(), primary.right() + 1 + 10);
    QCOMPARE(tertiary.right() + 1, DonationPromptView::promptWidth - 24);
    QVERIFY(secondary.right() < tertiary.left());
    QCOMPARE(primary.center().y(), secondary.center().y());
    QVERIFY(qAbs(primary.center().y() - tertiary.center().y()) <= 1);
    QCOMPARE(primary.bottom() + 1 + 24, m_view->height());
}

void DonationPromptViewTest::offerStateShowsTheOfferTexts() {
    QCOMPARE(m_view->width(), 520);
    QVERIFY(!m_view->awaitingConfirmation());
    QCOMPARE(label("title")->text(), QStringLiteral("Support Tolvo"));
    QCOMPARE(label("body")->text(),
             QStringLiteral("This app is built and maintained by one developer. If it's saving "
                            "you time, a small donation keeps it going."));
    QVERIFY(!label("waitingNote")->isVisible());
    QCOMPARE(button("primaryButton")->text(), QStringLiteral("Donate via Stripe"));
    QCOMPARE(button("primaryButton")->icon(), QStringLiteral("heart.fill"));
    QCOMPARE(button("secondaryButton")->text(), QStringLiteral("I've already donated"));
    QCOMPARE(button("tertiaryButton")->text(), QStringLiteral("Maybe later"));
    const QRect image = m_view->findChild<QWidget*>(QStringLiteral("image"))->geometry();
    QCOMPARE(image, QRect(24, image.y(), 56, 56));
    QCOMPARE(label("title")->x(), 24 + 56 + 12);
    checkRow();
}

void DonationPromptViewTest::awaitingStateAddsTheNoteAndSwapsTheRow() {
    const int offerHeight = m_view->height();
    QTest::mouseClick(button("primaryButton"), Qt::LeftButton);
    QVERIFY(m_view->awaitingConfirmation());
    m_view->resize(m_view->sizeHint());

    QLabel* note = label("waitingNote");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Stripe opened in your browser. Once your donation is "
                                          "complete, click below."));
    QCOMPARE(note->x(), 24);
    QVERIFY(note->y() >= label("body")->geometry().bottom() + 16);
    QVERIFY(button("primaryButton")->y() >= note->geometry().bottom() + 16);
    QVERIFY(m_view->height() > offerHeight);
    QCOMPARE(button("primaryButton")->text(), QStringLiteral("I completed my donation"));
    QCOMPARE(button("primaryButton")->icon(), QStringLiteral("checkmark.circle.fill"));
    QCOMPARE(button("secondaryButton")->text(), QStringLiteral("Open link again"));
    QCOMPARE(button("tertiaryButton")->text(), QStringLiteral("Cancel"));
    checkRow();
}

void DonationPromptViewTest::eachButtonMakesOneCall_data() {
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("donated");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("awaitingAfter");

    // The way into the waiting state opens the page once already.
    QTest::newRow("Donate via Stripe")
        << false << "primaryButton" << 1 << 0 << false << true << true;
    QTest::newRow("I've already donated")
        << false << "secondaryButton" << 0 << 7 << false << false << false;
    QTest::newRow("Maybe later") << false << "tertiaryButton" << 0 << 1 << false << false << false;
    QTest::newRow("I completed my donation")
        << true << "primaryButton" << 1 << 0 << true << false << true;
    QTest::newRow("Open link again")
        << true << "secondaryButton" << 2 << 0 << false << true << true;
    QTest::newRow("Cancel") << true << "tertiaryButton" << 1 << 1 << false << false << true;
}

void DonationPromptViewTest::eachButtonMakesOneCall() {
    QFETCH(bool, awaiting);
    QFETCH(QString, buttonName);
    QFETCH(int, opened);
    QFETCH(int, count);
    QFETCH(bool, donated);
    QFETCH(bool, visible);
    QFETCH(bool, awaitingAfter);
    if (awaiting)
        QTest::mouseClick(button("primaryButton"), Qt::LeftButton);
    const Date dueBefore = *m_defaults->date("donation.nextReminderAt");

    QTest::mouseClick(m_view->findChild<DonationPromptButton*>(buttonName), Qt::LeftButton);

    QCOMPARE(static_cast<int>(m_workspace->openedUrls.size()), opened);
    for (const auto& url : m_workspace->openedUrls)
        QCOMPARE(url, DonationManager::stripeURL());
    QCOMPARE(*m_defaults->integer("donation.remindersShown"), count);
    QCOMPARE(m_manager->hasDonated(), donated);
    QCOMPARE(m_manager->isPromptVisible.get(), visible);
    QCOMPARE(m_view->awaitingConfirmation(), awaitingAfter);
    // Opening the page alone leaves the schedule as it was.
    if (visible)
        QVERIFY(*m_defaults->date("donation.nextReminderAt") == dueBefore);
}

void DonationPromptViewTest::returnPressesNoButton() {
    const auto writes = m_defaults->writeCount();
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QTest::keyClick(button("primaryButton"), Qt::Key_Return);
    QVERIFY(m_workspace->openedUrls.empty());
    QCOMPARE(m_defaults->writeCount(), writes);
    QVERIFY(!m_view->awaitingConfirmation());
}

// The sheet opens on its own timer, maybe while the user types into the window.
void DonationPromptViewTest::strayKeysOnAFreshSheetStoreNothing() {
    m_view.reset();
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const std::unique_ptr<Sheet> sheet = presentSheet(host);
    QWindow* window = sheet->dialog()->windowHandle();
    QTRY_COMPARE(QApplication::activeWindow(), sheet->dialog());
    const auto writes = m_defaults->writeCount();

    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(window, key);

    QVERIFY(m_workspace->openedUrls.empty());
    QCOMPARE(m_defaults->writeCount(), writes);
    QVERIFY(sheet->isOpen());
    auto* prompt = qobject_cast<DonationPromptView*>(sheet->content());
    QVERIFY(!prompt->awaitingConfirmation());

    // A click answers without taking the keyboard: Space after it confirms nothing.
    QTest::mouseClick(prompt->findChild<DonationPromptButton*>(QStringLiteral("primaryButton")),
                      Qt::LeftButton);
    QVERIFY(prompt->awaitingConfirmation());
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(!m_manager->hasDonated());
    QCOMPARE(m_defaults->writeCount(), writes);
    QVERIFY(sheet->isOpen());
}

void DonationPromptViewTest::aTabbedToButtonWearsTheFocusRing_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("opensPage");
    QTest::newRow("primary") << 1 << "primaryButton" << true;
    QTest::newRow("secondary") << 2 << "secondaryButton" << false;
    QTest::newRow("tertiary") << 3 << "tertiaryButton" << false;
}

void DonationPromptViewTest::aTabbedToButtonWearsTheFocusRing() {
    QFETCH(int, tabs);
    QFETCH(QString, buttonName);
    QFETCH(bool, opensPage);
    m_view.reset();
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const std::unique_ptr<Sheet> sheet = presentSheet(host);
    QWindow* window = sheet->dialog()->windowHandle();
    QTRY_COMPARE(QApplication::activeWindow(), sheet->dialog());
    auto* target = sheet->content()->findChild<DonationPromptButton*>(buttonName);
    const QImage plain = target->grab().toImage();

    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(window, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY2(target->grab().toImage() != plain, "the focused button draws a ring");
    // Tab and Space are how a keyboard user answers: the page opens, or the answer closes it.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(m_workspace->openedUrls.size(), std::size_t{opensPage ? 1u : 0u});
    QCOMPARE(m_manager->isPromptVisible.get(), opensPage);
}

void DonationPromptViewTest::aPageThatDidNotOpenLeavesTheOffer() {
    m_workspace->opens = false;
    const auto writes = m_defaults->writeCount();

    QTest::mouseClick(button("primaryButton"), Qt::LeftButton);

    QCOMPARE(m_workspace->openedUrls.size(), std::size_t{1});
    QVERIFY(!m_view->awaitingConfirmation());
    QVERIFY(!label("waitingNote")->isVisible());
    QCOMPARE(button("primaryButton")->text(), QStringLiteral("Donate via Stripe"));
    QCOMPARE(m_defaults->writeCount(), writes);
    QVERIFY(m_manager->isPromptVisible.get());

    // Once a browser takes the page, the wait begins.
    m_workspace->opens = true;
    QTest::mouseClick(button("primaryButton"), Qt::LeftButton);
    QVERIFY(m_view->awaitingConfirmation());
    QVERIFY(label("waitingNote")->isVisible());
}

void DonationPromptViewTest::buttonsWearTheirStyles() {
    const QImage image = m_view->grab().toImage();
    auto colorAt = [&image](QPoint point) { return image.pixelColor(point).rgb(); };
    const QRect primary = button("primaryButton")->geometry();
    const QRect secondary = button("secondaryButton")->geometry();
    const QRect tertiary = button("tertiaryButton")->geometry();

    QCOMPARE(colorAt({2, 2}), Color::appBackground().rgb());
    const QRect picture = m_view->findChild<QWidget*>(QStringLiteral("image"))->geometry();
    QVERIFY2(colorAt(picture.center()) != Color::appBackground().rgb(), "the dragon is drawn");
    QCOMPARE(colorAt({primary.left() + 4, primary.center().y()}), Color::accentBlue().rgb());
    QCOMPARE(colorAt({secondary.left() + 4, secondary.center().y()}), Color::fieldFill().rgb());
    // The border is drawn inside the outline, over the fill.
    QVERIFY(colorAt({secondary.left(), secondary.center().y()}) != Color::fieldFill().rgb());
    QCOMPARE(colorAt({tertiary.left(), tertiary.top()}), Color::appBackground().rgb());
    // Continuous corners leave the very corner of the filled buttons unpainted.
    QCOMPARE(colorAt(primary.topLeft()), Color::appBackground().rgb());

    QCOMPARE(button("primaryButton")->height(), button("secondaryButton")->height());
    QVERIFY(button("tertiaryButton")->height() < button("secondaryButton")->height() - 16);
}

void DonationPromptViewTest::bodyWrapsAndPushesTheRowDown() {
    QLabel* body = label("body");
    const int lineHeight = body->fontMetrics().height();
    QVERIFY2(body->height() >= 2 * lineHeight, "the body text wraps");
    QCOMPARE(body->height(), body->heightForWidth(body->width()));
    QCOMPARE(body->geometry().right() + 1, DonationPromptView::promptWidth - 24);
    const int headerBottom =
        std::max(body->geometry().bottom(),
                 m_view->findChild<QWidget*>(QStringLiteral("image"))->geometry().bottom());
    QCOMPARE(button("primaryButton")->y(), headerBottom + 1 + 16);
}

void DonationPromptViewTest::sheetFollowsTheFlagAndItsDismissalLeavesTheScheduleDue() {
    m_view.reset();
    QWidget host;
    host.resize(920, 760);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    DonationManager& manager = *m_manager;
    Sheet sheet(&host,
                Binding<bool>([&manager] { return manager.isPromptVisible.get(); },
                              [&manager](bool visible) { manager.isPromptVisible.set(visible); }),
                [&manager] { return new DonationPromptView(manager); });
    auto following = manager.isPromptVisible.sink([&sheet](const bool&) { sheet.update(); });

    QVERIFY(sheet.isOpen());
    auto* prompt = qobject_cast<DonationPromptView*>(sheet.content());
    QVERIFY(prompt);
    QCOMPARE(sheet.dialog()->size(), QSize(520, prompt->height()));
    QTest::mouseClick(prompt->findChild<DonationPromptButton*>(QStringLiteral("primaryButton")),
                      Qt::LeftButton);
    QVERIFY(prompt->awaitingConfirmation());
    QTRY_COMPARE(sheet.dialog()->height(), prompt->heightForWidth(520));
    const auto writes = m_defaults->writeCount();

    // Return is no shortcut for any of the buttons.
    QTest::keyClick(sheet.dialog(), Qt::Key_Return);
    QVERIFY(sheet.isOpen());
    QCOMPARE(m_workspace->openedUrls.size(), std::size_t{1});

    QTest::keyClick(sheet.dialog(), Qt::Key_Escape);

    QVERIFY(!manager.isPromptVisible.get());
    QVERIFY(!sheet.isOpen());
    QCOMPARE(m_defaults->writeCount(), writes);
    // Still due: back at the next check, in the offer state.
    m_actor->advance(60s);
    QVERIFY(sheet.isOpen());
    auto* again = qobject_cast<DonationPromptView*>(sheet.content());
    QVERIFY(again && again != prompt);
    QVERIFY(!again->awaitingConfirmation());
}

void DonationPromptViewTest::answersCloseTheSheetThroughTheFlag() {
    m_view.reset();
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    DonationManager& manager = *m_manager;
    Sheet sheet(&host,
                Binding<bool>([&manager] { return manager.isPromptVisible.get(); },
                              [&manager](bool visible) { manager.isPromptVisible.set(visible); }),
                [&manager] { return new DonationPromptView(manager); });
    auto following = manager.isPromptVisible.sink([&sheet](const bool&) { sheet.update(); });
    QPointer<QDialog> dialog = sheet.dialog();
    QVERIFY(dialog);

    QTest::mouseClick(
        sheet.content()->findChild<DonationPromptButton*>(QStringLiteral("tertiaryButton")),
        Qt::LeftButton);

    QVERIFY(!sheet.isOpen());
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(*m_defaults->integer("donation.remindersShown"), 1);
}

} // namespace tolvo

QTEST_MAIN(tolvo::DonationPromptViewTest)
#include "DonationPromptViewTest.moc"
