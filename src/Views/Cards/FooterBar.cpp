#include "Views/Cards/FooterBar.h"

#include "Models/Preset.h"
#include "Platform/Desktop/FilePanels.h"
#include "Platform/Qt/FileData.h"
#include "State/TolvoStore.h"
#include "Theme/Color.h"
#include "Theme/Spacing.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/Sheet.h"
#include "Views/Cards/FooterButton.h"
#include "Views/Cards/PresetsMenuButton.h"
#include "Views/Cards/SavePresetSheet.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

namespace tolvo {
namespace {

constexpr qreal cornerRadius = 14;
constexpr int verticalPadding = 10;

bool isBlank(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// A menu item shows a preset's name as written: an ampersand is not a mnemonic mark.
QString itemText(const std::string& name) {
    return QString::fromStdString(name).replace(u'&', QStringLiteral("&&"));
}

FooterButton* actionButton(const QString& icon, const QString& title, QWidget* parent) {
    return new FooterButton(
        {{true, icon, 12, FontWeight::semibold}, {false, title, 13, FontWeight::semibold}}, 6,
        Color::textSecondary(), parent);
}

} // namespace

FooterBar::FooterBar(std::shared_ptr<TolvoStore> store, FilePanels& panels, QWidget* parent)
    : QWidget(parent)
    , m_store(std::move(store))
    , m_panels(panels) {
    m_presetsButton = new PresetsMenuButton(this);
    m_presetsButton->setObjectName(QStringLiteral("presetsButton"));
    m_import = actionButton(QStringLiteral("square.and.arrow.down"), tr("Import"), this);
    m_import->setObjectName(QStringLiteral("importButton"));
    m_export = actionButton(QStringLiteral("square.and.arrow.up"), tr("Export"), this);
    m_export->setObjectName(QStringLiteral("exportButton"));
    m_reset = actionButton(QStringLiteral("arrow.counterclockwise"), tr("Reset"), this);
    m_reset->setObjectName(QStringLiteral("resetButton"));

    m_menu = m_presetsButton->menu();
    m_menu->setObjectName(QStringLiteral("presetsMenu"));
    connect(m_menu, &QMenu::aboutToShow, this, &FooterBar::rebuildPresetsMenu);
    connect(m_import, &QAbstractButton::clicked, this, &FooterBar::importConfig);
    connect(m_export, &QAbstractButton::clicked, this, &FooterBar::exportConfig);
    connect(m_reset, &QAbstractButton::clicked, this, [this] { m_store->resetToDefaults(); });

    auto* row = new QHBoxLayout(this);
    const auto horizontal = static_cast<int>(Spacing::md);
    row->setContentsMargins(horizontal, verticalPadding, horizontal, verticalPadding);
    row->setSpacing(static_cast<int>(Spacing::sm));
    row->addWidget(m_presetsButton);
    row->addStretch(1);
    row->addWidget(m_import);
    row->addWidget(m_export);
    row->addWidget(m_reset);

    m_saveSheet = new Sheet(
        this,
        Binding<bool>([this] { return m_showingSaveSheet; },
                      [this](bool showing) { m_showingSaveSheet = showing; }),
        [this] {
            return new SavePresetSheet(
                Binding<QString>([this] { return m_newPresetName; },
                                 [this](QString name) { m_newPresetName = std::move(name); }),
                [this] { confirmSave(); }, [this] { cancelSave(); });
        });
}

FooterBar::~FooterBar() {
    delete m_saveSheet;
}

QString FooterBar::trimmedPresetName(const QString& name) {
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && isBlank(name.at(begin)))
        ++begin;
    while (end > begin && isBlank(name.at(end - 1)))
        --end;
    return name.sliced(begin, end - begin);
}

void FooterBar::rebuildPresetsMenu() {
    m_menu->clear();
    m_menu->addSection(tr("Built-in"));
    for (const Preset& preset : Preset::builtIns()) {
        m_menu->addAction(itemText(preset.name), this, [this, preset] { m_store->apply(preset); });
    }
    const std::vector<Preset>& presets = m_store->presets().get();
    if (!presets.empty()) {
        m_menu->addSection(tr("My Presets"));
        for (const Preset& preset : presets) {
            m_menu->addAction(itemText(preset.name), this,
                              [this, preset] { m_store->apply(preset); });
        }
        m_menu->addSeparator();
        QMenu* remove = m_menu->addMenu(tr("Delete Preset"));
        // A nested menu is a window of its own: it takes the colours and font explicitly.
        remove->setPalette(m_menu->palette());
        remove->setFont(m_menu->font());
        remove->setObjectName(QStringLiteral("deletePresetMenu"));
        for (const Preset& preset : presets) {
            remove->addAction(tr("Delete \"%1\"").arg(itemText(preset.name)), this,
                              [this, preset] { m_store->deletePreset(preset); });
        }
    }
    m_menu->addSeparator();
    m_menu->addAction(tr("Save current as preset\u2026"), this,
                      [this] { setShowingSaveSheet(true); });
}

void FooterBar::setShowingSaveSheet(bool showing) {
    m_showingSaveSheet = showing;
    m_saveSheet->update();
}

void FooterBar::confirmSave() {
    const QString name = trimmedPresetName(m_newPresetName);
    if (!name.isEmpty())
        m_store->saveCurrentAsPreset(name.toStdString());
    m_newPresetName.clear();
    setShowingSaveSheet(false);
}

void FooterBar::cancelSave() {
    m_newPresetName.clear();
    setShowingSaveSheet(false);
}

void FooterBar::importConfig() {
    const std::optional<std::string> path = m_panels.openJson();
    if (!path)
        return;
    const std::optional<Data> bytes = readFileData(*path);
    if (!bytes)
        return;
    // A file that is not a configuration leaves the configuration as it was, without a word.
    static_cast<void>(m_store->importConfig(*bytes));
}

void FooterBar::exportConfig() {
    const std::optional<Data> bytes = m_store->exportConfigData();
    if (!bytes)
        return;
    const std::optional<std::string> path = m_panels.saveJson(suggestedFileName.toStdString());
    if (!path)
        return;
    static_cast<void>(writeFileDataAtomically(*path, *bytes));
}

void FooterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(rect());
    fillContinuous(painter, shape, cornerRadius, Color::opacity(Color::cardFill(), 0.6));
    strokeInside(painter, shape, cornerRadius, Color::cardStroke());
}

} // namespace tolvo
