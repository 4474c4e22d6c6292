#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QMenu;

namespace tolvo {

class FilePanels;
class FooterButton;
class PresetsMenuButton;
class Sheet;
class TolvoStore;

// A one-row bar over the store's preset and file operations: the Presets menu (apply a built-in
// or saved preset, delete a saved one, save the current configuration through a small sheet),
// then Import, Export and Reset. Every failure is quiet: a cancelled panel, an unreadable or
// unwritable file and a file that is not a configuration all leave everything as it was.
class FooterBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FooterBar)

public:
    static inline const QString suggestedFileName = QStringLiteral("Tolvo-config.json");

    FooterBar(std::shared_ptr<TolvoStore> store, FilePanels& panels, QWidget* parent = nullptr);
    ~FooterBar() override;

    // Runs the open panel and replaces the configuration with the chosen file's, if it is one.
    void importConfig();
    // Runs the save panel and writes the configuration to the chosen place.
    void exportConfig();

    // The name with blanks (space separators and tabs, not line breaks) cut from both ends.
    static QString trimmedPresetName(const QString& name);

    PresetsMenuButton* presetsButton() const { return m_presetsButton; }
    FooterButton* importButton() const { return m_import; }
    FooterButton* exportButton() const { return m_export; }
    FooterButton* resetButton() const { return m_reset; }
    // Rebuilt from the store each time it opens.
    QMenu* presetsMenu() const { return m_menu; }
    Sheet* saveSheet() const { return m_saveSheet; }
    bool isShowingSaveSheet() const { return m_showingSaveSheet; }
    const QString& newPresetName() const { return m_newPresetName; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildPresetsMenu();
    void setShowingSaveSheet(bool showing);
    void confirmSave();
    void cancelSave();

    std::shared_ptr<TolvoStore> m_store;
    FilePanels& m_panels;
    bool m_showingSaveSheet = false;
    QString m_newPresetName;
    PresetsMenuButton* m_presetsButton;
    FooterButton* m_import;
    FooterButton* m_export;
    FooterButton* m_reset;
    QMenu* m_menu;
    Sheet* m_saveSheet;
};

} // namespace tolvo
