#include "Toolkit/Sheet.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace tolvo {

class SheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensAModalChildWhileTheFlagIsTrue();
    void userDismissalWritesFalseOnce_data();
    void userDismissalWritesFalseOnce();
    void clearingTheFlagClosesWithoutWritingIt();
    void everyPresentationGetsNewContent();
    void keysReachNoButtonUntilTabbedTo_data();
    void keysReachNoButtonUntilTabbedTo();
    void theKeyboardStartsInTheFirstTextField();
    void opensOnlyOnceItsWindowIsOnScreen();

private:
    std::unique_ptr<QWidget> m_host;
    Sheet* m_sheet = nullptr;
    bool m_flag = false;
    int m_writes = 0;
    int m_made = 0;
};

void SheetTest::init() {
    m_flag = false;
    m_writes = 0;
    m_made = 0;
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 300);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_sheet = new Sheet(m_host.get(),
                        Binding<bool>([this] { return m_flag; },
                                      [this](bool value) {
                                          m_flag = value;
                                          m_writes += 1;
                                      }),
                        [this] {
                            m_made += 1;
                            return new QLabel(QStringLiteral("content %1").arg(m_made));
                        });
}

void SheetTest::cleanup() {
    m_host.reset();
    m_sheet = nullptr;
}

void SheetTest::opensAModalChildWhileTheFlagIsTrue() {
    m_sheet->update();
    QVERIFY(!m_sheet->isOpen());

    m_flag = true;
    m_sheet->update();
    QVERIFY(m_sheet->isOpen());
    QDialog* dialog = m_sheet->dialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), m_host.get());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(dialog->isAncestorOf(m_sheet->content()));

    m_sheet->update();
    QCOMPARE(m_sheet->dialog(), dialog);
    QCOMPARE(m_made, 1);
    QCOMPARE(m_writes, 0);
}

void SheetTest::userDismissalWritesFalseOnce_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close button") << false;
}

void SheetTest::userDismissalWritesFalseOnce() {
    QFETCH(bool, byEscape);
    m_flag = true;
    m_sheet->update();
    QPointer<QDialog> dialog = m_sheet->dialog();

    if (byEscape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();

    QCOMPARE(m_flag, false);
    QCOMPARE(m_writes, 1);
    QVERIFY(!m_sheet->isOpen());
    QTRY_VERIFY(dialog.isNull());
    m_sheet->update();
    QCOMPARE(m_writes, 1);
}

void SheetTest::clearingTheFlagClosesWithoutWritingIt() {
    m_flag = true;
    m_sheet->update();
    QPointer<QDialog> dialog = m_sheet->dialog();

    m_flag = false;
    m_sheet->update();

    QVERIFY(!m_sheet->isOpen());
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(m_writes, 0);
}

void SheetTest::everyPresentationGetsNewContent() {
    m_flag = true;
    m_sheet->update();
    auto* first = qobject_cast<QLabel*>(m_sheet->content());
    QCOMPARE(first->text(), QStringLiteral("content 1"));
    QTest::keyClick(m_sheet->dialog(), Qt::Key_Escape);

    m_flag = true;
    m_sheet->update();
    auto* second = qobject_cast<QLabel*>(m_sheet->content());
    QCOMPARE(second->text(), QStringLiteral("content 2"));
    QCOMPARE(m_made, 2);
}

void SheetTest::keysReachNoButtonUntilTabbedTo_data() {
    QTest::addColumn<Qt::FocusPolicy>("policy");
    QTest::newRow("buttons Tab reaches") << Qt::TabFocus;
    QTest::newRow("buttons a click focuses too") << Qt::StrongFocus;
}

// Buttons that Space presses once focused; none is a default button, which Return would press
// wherever the focus is.
void SheetTest::keysReachNoButtonUntilTabbedTo() {
    QFETCH(Qt::FocusPolicy, policy);
    int clicks = 0;
    QPointer<QPushButton> first;
    Sheet sheet(m_host.get(), Binding<bool>([] { return true; }, [](bool) {}), [&] {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        first = new QPushButton(QStringLiteral("first"));
        auto* second = new QPushButton(QStringLiteral("second"));
        for (QPushButton* button : {first.data(), second}) {
            button->setAutoDefault(false);
            button->setFocusPolicy(policy);
            connect(button, &QPushButton::clicked, [&clicks] { clicks += 1; });
            layout->addWidget(button);
        }
        return content;
    });
    sheet.update();
    QWindow* window = sheet.dialog()->windowHandle();
    QTRY_COMPARE(QApplication::activeWindow(), sheet.dialog());

    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A})
        QTest::keyClick(window, key);
    QCOMPARE(clicks, 0);
    QVERIFY(sheet.isOpen());
    QCOMPARE(QApplication::focusWidget(), sheet.dialog());

    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first.data());
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(clicks, 1);
}

void SheetTest::theKeyboardStartsInTheFirstTextField() {
    QPointer<QLineEdit> field;
    Sheet sheet(m_host.get(), Binding<bool>([] { return true; }, [](bool) {}), [&] {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(new QPushButton(QStringLiteral("before")));
        auto* hidden = new QLineEdit;
        hidden->hide();
        layout->addWidget(hidden);
        field = new QLineEdit;
        layout->addWidget(field);
        return content;
    });
    sheet.update();
    QTRY_COMPARE(QApplication::activeWindow(), sheet.dialog());

    QCOMPARE(QApplication::focusWidget(), field.data());
    QTest::keyClick(sheet.dialog()->windowHandle(), 'a');
    QCOMPARE(field->text(), QStringLiteral("a"));
}

// Until the window manager has put the window on screen, where the sheet is to be centred is
// not known yet.
void SheetTest::opensOnlyOnceItsWindowIsOnScreen() {
    QWidget host;
    host.setGeometry(300, 200, 400, 300);
    bool hostOnScreen = false;
    bool flag = true;
    Sheet sheet(
        &host, Binding<bool>([&flag] { return flag; }, [&flag](bool value) { flag = value; }), [&] {
            hostOnScreen = host.windowHandle() && host.windowHandle()->isExposed();
            return new QLabel(QStringLiteral("content"));
        });

    sheet.update();
    QVERIFY(!sheet.isOpen());
    host.show();
    sheet.update();
    QTRY_VERIFY(sheet.isOpen());
    QVERIFY(hostOnScreen);

    // Asked for and withdrawn before the window came up: nothing opens.
    QWidget other;
    bool made = false;
    Sheet late(&other, Binding<bool>([&flag] { return flag; }, [](bool) {}), [&made] {
        made = true;
        return new QLabel;
    });
    late.update();
    flag = false;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCoreApplication::processEvents();
    QVERIFY(!made);
    QVERIFY(!late.isOpen());
}

} // namespace tolvo

QTEST_MAIN(tolvo::SheetTest)
#include "SheetTest.moc"
