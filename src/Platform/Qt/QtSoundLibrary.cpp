#include "Platform/Qt/QtSoundLibrary.h"

#include "Platform/Qt/QtSound.h"
#include "Platform/Qt/QtSoundModule.h"

#include <QFile>
#include <QUrl>

#include <utility>

namespace tolvo {

QtSoundLibrary::QtSoundLibrary()
    : QtSoundLibrary(QtSoundModule::defaultDirectories()) {}

QtSoundLibrary::QtSoundLibrary(QStringList moduleDirectories)
    : m_moduleDirectories(std::move(moduleDirectories)) {}

std::unique_ptr<Sound> QtSoundLibrary::soundNamed(std::string_view name) {
    const QString path = QStringLiteral(":/sounds/") +
                         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                         QStringLiteral(".wav");
    if (name.empty() || name.find('/') != std::string_view::npos || !QFile::exists(path)) {
        return nullptr;
    }
    return std::make_unique<QtSound>(QUrl(QStringLiteral("qrc") + path), m_moduleDirectories);
}

} // namespace tolvo
