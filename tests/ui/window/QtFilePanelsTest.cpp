#include "Platform/Qt/QtFilePanels.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

namespace tolvo {

// The real dialogs, answered by the test as soon as they are up.
class QtFilePanelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openPanelAcceptsOneJsonFile();
    void savePanelProposesTheNameAndOffersOnlyJson();
    void cancellingEitherPanelGivesNothing();

private:
    // Runs `inspect` on the modal dialog once it is shown, then lets it close.
    static void whenShown(std::function<void(QFileDialog&)> inspect);
};

void QtFilePanelsTest::whenShown(std::function<void(QFileDialog&)> inspect) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, poll, [poll, inspect = std::move(inspect)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        inspect(*dialog);
    });
    poll->start();
}

void QtFilePanelsTest::openPanelAcceptsOneJsonFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    bool inspected = false;
    whenShown([&](QFileDialog& dialog) {
        inspected = true;
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("JSON (*.json)")});
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept();
    });
    QtFilePanels panels;
    const std::optional<std::string> chosen = panels.openJson();
    QVERIFY(inspected);
    QCOMPARE(chosen, std::optional<std::string>(path.toStdString()));
}

void QtFilePanelsTest::savePanelProposesTheNameAndOffersOnlyJson() {
    QTemporaryDir dir;
    bool inspected = false;
    QString target;
    whenShown([&](QFileDialog& dialog) {
        inspected = true;
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("JSON (*.json)")});
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("json"));
        QVERIFY(!dialog.testOption(QFileDialog::ReadOnly));
        QCOMPARE(dialog.selectedFiles().size(), 1);
        QVERIFY(dialog.selectedFiles().front().endsWith(QStringLiteral("/Tolvo-config.json")));
        dialog.setDirectory(dir.path());
        target = dir.filePath(QStringLiteral("Tolvo-config.json"));
        dialog.selectFile(target);
        static_cast<QDialog&>(dialog).accept();
    });
    QtFilePanels panels;
    const std::optional<std::string> chosen = panels.saveJson("Tolvo-config.json");
    QVERIFY(inspected);
    QCOMPARE(chosen, std::optional<std::string>(target.toStdString()));
}

void QtFilePanelsTest::cancellingEitherPanelGivesNothing() {
    QtFilePanels panels;
    whenShown([](QFileDialog& dialog) { dialog.reject(); });
    QCOMPARE(panels.openJson(), std::nullopt);
    whenShown([](QFileDialog& dialog) { dialog.reject(); });
    QCOMPARE(panels.saveJson("Tolvo-config.json"), std::nullopt);
}

} // namespace tolvo

QTEST_MAIN(tolvo::QtFilePanelsTest)
#include "QtFilePanelsTest.moc"
