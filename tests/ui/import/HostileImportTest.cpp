#include "FakeFilePanels.h"
#include "Models/TolvoJson.h"
#include "Platform/Qt/FileData.h"
#include "Platform/Qt/QSettingsUserDefaults.h"
#include "Services/PresetStore.h"
#include "StoreHarness.h"
#include "Views/Cards/FooterBar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <variant>

namespace tolvo {

namespace {

// What the user picks in the open panel, made for real in the test's own folder.
enum class Pick {
    validFile,
    validFileAtTheLimit,
    validFileOverTheLimit,
    validFileThenNulAndGarbage,
    fifoWithoutWriter,
    symlinkToFifo,
    folder,
    devZero,
    devUrandom,
};

std::string importedBytes() {
    TolvoConfig imported = StoreHarness::runConfig(0.25, 7);
    imported.startDelaySeconds = 3;
    return encodeExportJson(imported);
}

QByteArray asBytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// JSON allows any amount of whitespace after the value, so padding keeps the file valid.
QByteArray padded(std::size_t size) {
    QByteArray bytes = asBytes(importedBytes());
    bytes.append(static_cast<qsizetype>(size) - bytes.size(), ' ');
    return bytes;
}

} // namespace

class HostileImportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importTakesOnlySmallRegularFiles_data();
    void importTakesOnlySmallRegularFiles();
    void storedValueFollowedByNulIsNotARecord();
};

void HostileImportTest::importTakesOnlySmallRegularFiles_data() {
    QTest::addColumn<Pick>("pick");
    QTest::addColumn<bool>("taken");
    QTest::newRow("valid file") << Pick::validFile << true;
    QTest::newRow("valid file of exactly the limit") << Pick::validFileAtTheLimit << true;
    QTest::newRow("valid file one byte over the limit") << Pick::validFileOverTheLimit << false;
    QTest::newRow("valid file, then NUL and garbage") << Pick::validFileThenNulAndGarbage << false;
    QTest::newRow("FIFO without a writer") << Pick::fifoWithoutWriter << false;
    QTest::newRow("symlink to a FIFO") << Pick::symlinkToFifo << false;
    QTest::newRow("folder") << Pick::folder << false;
    QTest::newRow("/dev/zero") << Pick::devZero << false;
    QTest::newRow("/dev/urandom") << Pick::devUrandom << false;
}

void HostileImportTest::importTakesOnlySmallRegularFiles() {
    QFETCH(Pick, pick);
    QFETCH(bool, taken);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("picked.json"));
    const QString fifo = dir.filePath(QStringLiteral("fifo.json"));
    QString path = file;
    switch (pick) {
    case Pick::validFile:
        QVERIFY(writeFile(file, asBytes(importedBytes())));
        break;
    case Pick::validFileAtTheLimit:
        QVERIFY(writeFile(file, padded(maxReadFileSize)));
        break;
    case Pick::validFileOverTheLimit:
        QVERIFY(writeFile(file, padded(maxReadFileSize + 1)));
        break;
    case Pick::validFileThenNulAndGarbage:
        QVERIFY(writeFile(file, asBytes(importedBytes()) + QByteArray("\0{\"x\":", 6)));
        break;
    case Pick::fifoWithoutWriter:
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        path = fifo;
        break;
    case Pick::symlinkToFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, file));
        break;
    case Pick::folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("picked.json")));
        break;
    case Pick::devZero:
        path = QStringLiteral("/dev/zero");
        break;
    case Pick::devUrandom:
        path = QStringLiteral("/dev/urandom");
        break;
    }

    StoreHarness harness;
    harness.makeStore();
    TolvoConfig before = StoreHarness::runConfig(3, 9);
    harness.store->config().set(before);
    // Past the debounced save, so the stored value is the configuration before the import.
    harness.actor.advance(std::chrono::seconds(1));
    harness.defaults.clearSetCounts();

    FakeFilePanels panels;
    panels.openAnswers.push_back(path.toStdString());
    FooterBar bar(harness.store, panels);
    bar.importConfig();
    harness.actor.advance(std::chrono::seconds(1));

    const TolvoConfig expected = taken ? decodeTolvoConfig(importedBytes()) : before;
    QCOMPARE(harness.store->config().get(), expected);
    QCOMPARE(harness.presetStore.loadConfig(), expected);
    QCOMPARE(harness.defaults.setCount("tolvo.config"), taken ? 1 : 0);
}

void HostileImportTest::storedValueFollowedByNulIsNotARecord() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString iniPath = dir.filePath(QStringLiteral("Tolvo.ini"));
    const std::string garbage("\0\xFF{\"x\"", 6);
    {
        QSettingsUserDefaults defaults(iniPath);
        PresetStore store(defaults);
        store.saveConfig(StoreHarness::runConfig(0.5, 12));
        store.savePresets({Preset{.name = "Mine", .config = {}}});
        for (const char* key : {"tolvo.config", "tolvo.presets"}) {
            const auto stored = defaults.value(key);
            QVERIFY(stored && std::holds_alternative<Data>(*stored));
            Data data = std::get<Data>(*stored);
            data.insert(data.end(), garbage.begin(), garbage.end());
            defaults.set(key, data);
        }
    }
    // A later launch reads the file afresh.
    QSettingsUserDefaults defaults(iniPath);
    const PresetStore store(defaults);
    QCOMPARE(store.loadConfig(), TolvoConfig::defaultConfig());
    QVERIFY(store.loadPresets().empty());
}

} // namespace tolvo

QTEST_MAIN(tolvo::HostileImportTest)
#include "HostileImportTest.moc"
