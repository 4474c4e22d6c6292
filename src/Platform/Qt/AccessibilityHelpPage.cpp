#include "Platform/Qt/AccessibilityHelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef TOLVO_INSTALLED_HELP_DIR
#define TOLVO_INSTALLED_HELP_DIR "../share/tolvo/help"
#endif

namespace tolvo {

namespace {

const QString pageName = QStringLiteral("synthetic-input.html");

} // namespace

QUrl accessibilityHelpPageUrl() {
    return accessibilityHelpPageUrl(QCoreApplication::applicationDirPath());
}

QUrl accessibilityHelpPageUrl(const QString& applicationDir) {
    const QDir dir(applicationDir);
    const QString beside = dir.filePath(QStringLiteral("help/") + pageName);
    if (QFileInfo::exists(beside)) {
        return QUrl::fromLocalFile(QFileInfo(beside).absoluteFilePath());
    }
    const QString installed =
        QDir::cleanPath(dir.filePath(QStringLiteral(TOLVO_INSTALLED_HELP_DIR "/") + pageName));
    return QUrl::fromLocalFile(installed);
}

std::string accessibilityHelpPageAddress() {
    return accessibilityHelpPageAddress(QCoreApplication::applicationDirPath());
}

std::string accessibilityHelpPageAddress(const QString& applicationDir) {
    return accessibilityHelpPageUrl(applicationDir).toEncoded(QUrl::FullyEncoded).toStdString();
}

} // namespace tolvo
