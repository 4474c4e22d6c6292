#include "Views/Cards/FooterBar.h"

#include "FakeFilePanels.h"
#include "Models/HotkeyCombo.h"
#include "Models/Preset.h"
#include "Platform/Qt/FileData.h"
#include "StoreHarness.h"
#include "Toolkit/Font.h"
#include "Toolkit/Sheet.h"
#include "Views/Cards/FooterButton.h"
#include "Views/Cards/PresetsMenuButton.h"
#include "Views/Cards/SavePresetSheet.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace tolvo {

namespace {

// One entry of the presets menu as it reads: "---" for a divider, "[Header]" for a section,
// "Name >" for a nested menu.
QStringList menuLines(const QMenu& menu) {
    QStringList lines;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            lines << (action->text().isEmpty() ? QStringLiteral("---")
                                               : QStringLiteral("[%1]").arg(action->text()));
        else if (action->menu())
            lines << action->text() + QStringLiteral(" >");
        else
            lines << action->text();
    }
    return lines;
}

QAction* findAction(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

HotkeyCombo shortcut() {
    // Control-Option-S.
    return HotkeyCombo{(1u << 18) | (1u << 19), 1, QStringLiteral("⌃⌥S").toStdString()};
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

} // namespace

class FooterBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void menuWithoutSavedPresets();
    void menuWithSavedPresets();
    void menuOpensFromTheKeyboard();
    void applyingAPresetKeepsTheShortcut_data();
    void applyingAPresetKeepsTheShortcut();
    void savingTrimsTheName_data();
    void savingTrimsTheName();
    void returnPressesSave();
    void cancelClearsTheNameButOtherDismissalKeepsIt();
    void sameNameTwiceGivesTwoPresetsDeletedApart();
    void namesShowAsWritten();
    void importReplacesTheConfigurationShortcutIncluded();
    void importThatFailsChangesNothing_data();
    void importThatFailsChangesNothing();
    void exportWritesTheFileWhole();
    void exportThatFailsIsQuiet();
    void exportWithoutDataShowsNoPanel();
    void resetKeepsTheShortcutAndThePresets();

private:
    QMenu* openMenu();
    SavePresetSheet* openSaveSheet();
    const TolvoConfig& config() const { return m_harness->store->config().get(); }

    std::unique_ptr<StoreHarness> m_harness;
    std::unique_ptr<FakeFilePanels> m_panels;
    std::unique_ptr<FooterBar> m_bar;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void FooterBarTest::initTestCase() {
    loadFonts();
}

void FooterBarTest::init() {
    m_harness = std::make_unique<StoreHarness>();
    m_harness->makeStore();
    m_panels = std::make_unique<FakeFilePanels>();
    m_bar = std::make_unique<FooterBar>(m_harness->store, *m_panels);
    m_bar->resize(880, m_bar->sizeHint().height());
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void FooterBarTest::cleanup() {
    m_bar.reset();
    m_panels.reset();
    m_harness.reset();
    m_dir.reset();
}

QMenu* FooterBarTest::openMenu() {
    QTest::mouseClick(m_bar->presetsButton(), Qt::LeftButton);
    QMenu* menu = m_bar->presetsMenu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return nullptr;
    return menu;
}

SavePresetSheet* FooterBarTest::openSaveSheet() {
    QMenu* menu = openMenu();
    if (!menu)
        return nullptr;
    QAction* save = findAction(*menu, QStringLiteral("Save current as preset\u2026"));
    if (!save)
        return nullptr;
    menu->hide();
    save->trigger();
    if (!m_bar->isShowingSaveSheet() || !m_bar->saveSheet()->isOpen())
        return nullptr;
    return qobject_cast<SavePresetSheet*>(m_bar->saveSheet()->content());
}

void FooterBarTest::menuWithoutSavedPresets() {
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QStringList expected{QStringLiteral("[Built-in]")};
    for (const Preset& preset : Preset::builtIns())
        expected << QString::fromStdString(preset.name);
    expected << QStringLiteral("---") << QStringLiteral("Save current as preset\u2026");
    QCOMPARE(menuLines(*menu), expected);
}

void FooterBarTest::menuWithSavedPresets() {
    m_harness->store->saveCurrentAsPreset("Fast");
    m_harness->store->saveCurrentAsPreset("Slow");
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QStringList expected{QStringLiteral("[Built-in]")};
    for (const Preset& preset : Preset::builtIns())
        expected << QString::fromStdString(preset.name);
    expected << QStringLiteral("[My Presets]") << QStringLiteral("Fast") << QStringLiteral("Slow")
             << QStringLiteral("---") << QStringLiteral("Delete Preset >") << QStringLiteral("---")
             << QStringLiteral("Save current as preset\u2026");
    QCOMPARE(menuLines(*menu), expected);
    QMenu* remove = findAction(*menu, QStringLiteral("Delete Preset"))->menu();
    QCOMPARE(menuLines(*remove),
             (QStringList{QStringLiteral("Delete \"Fast\""), QStringLiteral("Delete \"Slow\"")}));

    // The menu follows the store each time it opens.
    menu->hide();
    m_harness->store->deletePreset(m_harness->store->presets()->front());
    menu = openMenu();
    QVERIFY(menu);
    QVERIFY(menuLines(*menu).contains(QStringLiteral("Slow")));
    QVERIFY(!menuLines(*menu).contains(QStringLiteral("Fast")));
}

void FooterBarTest::menuOpensFromTheKeyboard() {
    m_bar->presetsButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_bar->presetsButton(), Qt::Key_Return);
    QTRY_VERIFY(m_bar->presetsMenu()->isVisible());
    QVERIFY(findAction(*m_bar->presetsMenu(), QStringLiteral("Save current as preset\u2026")));
}

void FooterBarTest::applyingAPresetKeepsTheShortcut_data() {
    QTest::addColumn<bool>("saved");
    QTest::newRow("built-in") << false;
    QTest::newRow("saved") << true;
}

void FooterBarTest::applyingAPresetKeepsTheShortcut() {
    QFETCH(bool, saved);
    TolvoStore& store = *m_harness->store;
    Preset chosen = Preset::builtIns()[1];
    if (saved) {
        TolvoConfig mine = StoreHarness::runConfig(2.5, 42);
        mine.playClickSound = true;
        store.config().set(mine);
        store.saveCurrentAsPreset("Mine");
        chosen = store.presets()->back();
        store.resetToDefaults();
    }
    TolvoConfig current = config();
    current.hotkey = shortcut();
    store.config().set(current);

    QMenu* menu = openMenu();
    QVERIFY(menu);
    QAction* item = findAction(*menu, QString::fromStdString(chosen.name));
    QVERIFY(item);
    menu->hide();
    item->trigger();

    TolvoConfig expected = chosen.config;
    expected.hotkey = shortcut();
    QCOMPARE(config(), expected);
}

void FooterBarTest::savingTrimsTheName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << QStringLiteral("Quick") << QStringLiteral("Quick");
    QTest::newRow("spaces and tabs around")
        << QStringLiteral(" \t Quick one\t  ") << QStringLiteral("Quick one");
    QTest::newRow("no-break and ideographic spaces")
        << QStringLiteral("\u00A0Quick\u3000") << QStringLiteral("Quick");
    QTest::newRow("only blanks") << QStringLiteral(" \t\u00A0 ") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void FooterBarTest::savingTrimsTheName() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    SavePresetSheet* sheet = openSaveSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->nameField()->placeholderText(), QStringLiteral("Preset name"));
    // Tabs and characters beyond ASCII cannot be typed key by key: they arrive as an insertion,
    // the way a paste does.
    sheet->nameField()->insert(typed);
    QCOMPARE(m_bar->newPresetName(), typed);
    const TolvoConfig before = config();
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);

    if (saved.isEmpty()) {
        QVERIFY(m_harness->store->presets()->empty());
    } else {
        QCOMPARE(m_harness->store->presets()->size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(m_harness->store->presets()->front().name), saved);
        QCOMPARE(m_harness->store->presets()->front().config, before);
    }
    QVERIFY(!m_bar->isShowingSaveSheet());
    QVERIFY(!m_bar->saveSheet()->isOpen());
    QVERIFY(m_bar->newPresetName().isEmpty());
}

void FooterBarTest::returnPressesSave() {
    SavePresetSheet* sheet = openSaveSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->width(), 380);
    QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("title"))->text(),
             QStringLiteral("Save preset"));
    QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("subtitle"))->text(),
             QStringLiteral("Capture your current settings as a reusable preset."));
    QVERIFY(sheet->saveButton()->isDefault());
    QVERIFY(sheet->saveButton()->isEnabled());
    QVERIFY(sheet->cancelButton()->isEnabled());
    sheet->nameField()->setFocus();
    QTest::keyClicks(sheet->nameField(), QStringLiteral("By keyboard"));
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    QCOMPARE(m_harness->store->presets()->size(), std::size_t{1});
    QCOMPARE(m_harness->store->presets()->front().name, std::string("By keyboard"));
    QVERIFY(!m_bar->saveSheet()->isOpen());
}

void FooterBarTest::cancelClearsTheNameButOtherDismissalKeepsIt() {
    SavePresetSheet* sheet = openSaveSheet();
    QVERIFY(sheet);
    QTest::keyClicks(sheet->nameField(), QStringLiteral("Draft"));
    QTest::keyClick(m_bar->saveSheet()->dialog(), Qt::Key_Escape);
    QVERIFY(!m_bar->isShowingSaveSheet());
    QVERIFY(!m_bar->saveSheet()->isOpen());
    QCOMPARE(m_bar->newPresetName(), QStringLiteral("Draft"));

    sheet = openSaveSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->nameField()->text(), QStringLiteral("Draft"));
    QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
    QVERIFY(!m_bar->isShowingSaveSheet());
    QVERIFY(m_bar->newPresetName().isEmpty());
    QVERIFY(m_harness->store->presets()->empty());

    sheet = openSaveSheet();
    QVERIFY(sheet);
    QVERIFY(sheet->nameField()->text().isEmpty());
}

void FooterBarTest::sameNameTwiceGivesTwoPresetsDeletedApart() {
    for (int i = 0; i < 2; ++i) {
        SavePresetSheet* sheet = openSaveSheet();
        QVERIFY(sheet);
        QTest::keyClicks(sheet->nameField(), QStringLiteral("Twin"));
        QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);
    }
    const std::vector<Preset> twins = m_harness->store->presets().get();
    QCOMPARE(twins.size(), std::size_t{2});
    QVERIFY(twins[0].id != twins[1].id);

    QMenu* menu = openMenu();
    QVERIFY(menu);
    QMenu* remove = findAction(*menu, QStringLiteral("Delete Preset"))->menu();
    QCOMPARE(menuLines(*remove),
             (QStringList{QStringLiteral("Delete \"Twin\""), QStringLiteral("Delete \"Twin\"")}));
    menu->hide();
    // The second item deletes the second preset, at once.
    remove->actions().at(1)->trigger();
    QCOMPARE(m_harness->store->presets()->size(), std::size_t{1});
    QCOMPARE(m_harness->store->presets()->front().id, twins[0].id);
}

void FooterBarTest::namesShowAsWritten() {
    m_harness->store->saveCurrentAsPreset("Salt & Pepper %1");
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QAction* item = findAction(*menu, QStringLiteral("Salt && Pepper %1"));
    QVERIFY2(item, "an ampersand in a name is not taken for a mnemonic");
    QMenu* remove = findAction(*menu, QStringLiteral("Delete Preset"))->menu();
    QCOMPARE(remove->actions().at(0)->text(), QStringLiteral("Delete \"Salt && Pepper %1\""));
}

void FooterBarTest::importReplacesTheConfigurationShortcutIncluded() {
    TolvoConfig current = config();
    current.hotkey = shortcut();
    m_harness->store->config().set(current);

    TolvoConfig imported = StoreHarness::runConfig(0.25, 7);
    imported.startDelaySeconds = 3;
    const Data bytes = m_harness->presetStore.exportConfig(imported);
    const QString path = m_dir->filePath(QStringLiteral("settings.json"));
    writeBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                static_cast<qsizetype>(bytes.size())));
    m_panels->openAnswers.push_back(path.toStdString());

    QTest::mouseClick(m_bar->importButton(), Qt::LeftButton);
    QCOMPARE(m_panels->openRequests, 1);
    // The file has no shortcut, so the imported configuration has none either.
    QCOMPARE(config(), imported);
}

void FooterBarTest::importThatFailsChangesNothing_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("cancelled") << QString() << QByteArray();
    QTest::newRow("missing file") << QStringLiteral("missing.json") << QByteArray();
    QTest::newRow("not JSON") << QStringLiteral("bad.json") << QByteArray("not json at all");
    QTest::newRow("not a configuration")
        << QStringLiteral("other.json") << QByteArray(R"({"clickIntervalSeconds": 1})");
    QTest::newRow("a folder") << QStringLiteral("folder.json") << QByteArray();
}

void FooterBarTest::importThatFailsChangesNothing() {
    QFETCH(QString, answer);
    QFETCH(QByteArray, contents);
    TolvoConfig current = StoreHarness::runConfig(3, 9);
    current.hotkey = shortcut();
    m_harness->store->config().set(current);
    if (answer.isEmpty()) {
        m_panels->openAnswers.push_back(std::nullopt);
    } else {
        const QString path = m_dir->filePath(answer);
        if (!contents.isEmpty())
            writeBytes(path, contents);
        if (answer == u"folder.json")
            QVERIFY(QDir(m_dir->path()).mkdir(answer));
        m_panels->openAnswers.push_back(path.toStdString());
    }
    QTest::mouseClick(m_bar->importButton(), Qt::LeftButton);
    QCOMPARE(m_panels->openRequests, 1);
    QCOMPARE(config(), current);
}

void FooterBarTest::exportWritesTheFileWhole() {
    TolvoConfig current = StoreHarness::runConfig(0.5, 12);
    current.hotkey = shortcut();
    m_harness->store->config().set(current);
    const QString path = m_dir->filePath(QStringLiteral("Tolvo-config.json"));
    // A longer file already there is replaced whole, not overwritten in place.
    writeBytes(path, QByteArray(8192, 'x'));
    const ino_t before = inodeOf(path);
    m_panels->saveAnswers.push_back(path.toStdString());

    QTest::mouseClick(m_bar->exportButton(), Qt::LeftButton);
    QCOMPARE(m_panels->suggestedNames, std::vector<std::string>{"Tolvo-config.json"});
    const Data expected = *m_harness->store->exportConfigData();
    const QByteArray written = fileBytes(path);
    QCOMPARE(written, QByteArray(reinterpret_cast<const char*>(expected.data()),
                                 static_cast<qsizetype>(expected.size())));
    QVERIFY2(inodeOf(path) != before, "the new file was renamed over the old one");
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Tolvo-config.json")});

    // What was written reads back as the same configuration.
    const std::optional<Data> readBack = readFileData(path.toStdString());
    QVERIFY(readBack);
    QCOMPARE(m_harness->presetStore.importConfig(*readBack), current);
}

void FooterBarTest::exportThatFailsIsQuiet() {
    const TolvoConfig current = config();
    m_panels->saveAnswers.push_back(std::nullopt);
    QTest::mouseClick(m_bar->exportButton(), Qt::LeftButton);
    QVERIFY(QDir(m_dir->path()).isEmpty());

    // A folder that does not exist, and a place taken by a folder.
    m_panels->saveAnswers.push_back(m_dir->filePath(QStringLiteral("gone/x.json")).toStdString());
    QTest::mouseClick(m_bar->exportButton(), Qt::LeftButton);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.json")));
    m_panels->saveAnswers.push_back(m_dir->filePath(QStringLiteral("taken.json")).toStdString());
    QTest::mouseClick(m_bar->exportButton(), Qt::LeftButton);
    QCOMPARE(m_panels->suggestedNames.size(), std::size_t{3});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("taken.json")});
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("taken.json"))).isEmpty());
    QCOMPARE(config(), current);
}

void FooterBarTest::exportWithoutDataShowsNoPanel() {
    TolvoConfig current = config();
    current.clickIntervalSeconds = std::numeric_limits<double>::quiet_NaN();
    m_harness->store->config().set(current);
    QVERIFY(!m_harness->store->exportConfigData());
    QTest::mouseClick(m_bar->exportButton(), Qt::LeftButton);
    QVERIFY(m_panels->suggestedNames.empty());
}

void FooterBarTest::resetKeepsTheShortcutAndThePresets() {
    TolvoConfig current = StoreHarness::runConfig(9, 3);
    current.hotkey = shortcut();
    m_harness->store->config().set(current);
    m_harness->store->saveCurrentAsPreset("Kept");

    QTest::mouseClick(m_bar->resetButton(), Qt::LeftButton);
    TolvoConfig expected = TolvoConfig::defaultConfig();
    expected.hotkey = shortcut();
    QCOMPARE(config(), expected);
    QCOMPARE(m_harness->store->presets()->size(), std::size_t{1});
}

} // namespace tolvo

QTEST_MAIN(tolvo::FooterBarTest)
#include "FooterBarTest.moc"
