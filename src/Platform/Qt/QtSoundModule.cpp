#include "Platform/Qt/QtSoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

#include <map>

#ifndef TOLVO_SOUND_MODULE
#define TOLVO_SOUND_MODULE "tolvo-sound-effect.so"
#endif
#ifndef TOLVO_INSTALLED_MODULE_DIR
#define TOLVO_INSTALLED_MODULE_DIR "../lib/tolvo"
#endif

namespace tolvo {

namespace {

using CreateSound = Sound* (*)(const QUrl& source);

// Loaded modules by file, and the files that failed, so each is tried once per process.
std::map<QString, CreateSound>& loaded() {
    static std::map<QString, CreateSound> modules;
    return modules;
}

CreateSound load(const QString& file) {
    auto& modules = loaded();
    if (const auto found = modules.find(file); found != modules.end()) {
        return found->second;
    }
    CreateSound create = nullptr;
    QLibrary library(file);
    if (library.load()) {
        create = reinterpret_cast<CreateSound>(library.resolve("tolvoCreateSoundEffect"));
    }
    if (!create) {
        qWarning("Click sounds are off: %s", qUtf8Printable(library.errorString()));
    }
    // Never unloaded: the sounds it makes live on in the program.
    modules.emplace(file, create);
    return create;
}

} // namespace

QStringList QtSoundModule::defaultDirectories() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QStringLiteral(TOLVO_INSTALLED_MODULE_DIR)))};
}

std::unique_ptr<Sound> QtSoundModule::createSound(const QUrl& source,
                                                  const QStringList& directories) {
    for (const QString& directory : directories) {
        const QString file = QDir(directory).filePath(QStringLiteral(TOLVO_SOUND_MODULE));
        if (!QFileInfo::exists(file)) {
            continue;
        }
        if (const CreateSound create = load(file)) {
            return std::unique_ptr<Sound>(create(source));
        }
        return nullptr;
    }
    static bool told = false;
    if (!told) {
        told = true;
        qWarning("Click sounds are off: no %s in %s", TOLVO_SOUND_MODULE,
                 qUtf8Printable(directories.join(QStringLiteral(", "))));
    }
    return nullptr;
}

} // namespace tolvo
