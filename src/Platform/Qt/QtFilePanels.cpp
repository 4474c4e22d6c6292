#include "Platform/Qt/QtFilePanels.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace tolvo {

namespace {

const QString jsonFilter = QStringLiteral("JSON (*.json)");

std::optional<std::string> runModal(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

} // namespace

void QtFilePanels::configureOpenDialog(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(jsonFilter);
    dialog.setWindowModality(Qt::ApplicationModal);
}

void QtFilePanels::configureSaveDialog(QFileDialog& dialog, std::string_view suggestedName) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(jsonFilter);
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.selectFile(
        QString::fromUtf8(suggestedName.data(), static_cast<qsizetype>(suggestedName.size())));
    // Qt's own dialog offers a new-folder button unless read-only.
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setWindowModality(Qt::ApplicationModal);
}

std::optional<std::string> QtFilePanels::openJson() {
    QFileDialog dialog(QApplication::activeWindow());
    configureOpenDialog(dialog);
    return runModal(dialog);
}

std::optional<std::string> QtFilePanels::saveJson(std::string_view suggestedName) {
    QFileDialog dialog(QApplication::activeWindow());
    configureSaveDialog(dialog, suggestedName);
    return runModal(dialog);
}

} // namespace tolvo
