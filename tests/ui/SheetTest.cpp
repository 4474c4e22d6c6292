#include "Toolkit/Sheet.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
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

} // namespace tolvo

QTEST_MAIN(tolvo::SheetTest)
#include "SheetTest.moc"
