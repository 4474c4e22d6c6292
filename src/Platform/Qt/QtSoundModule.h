#pragma once

#include "Platform/Desktop/NamedSound.h"

#include <QStringList>
#include <QUrl>

#include <memory>

namespace tolvo {

// Finds and loads the sound module (the QSoundEffect-backed sound) the first time a sound is
// made, so the program links no Qt Multimedia and connects to no audio server until then. It
// stays loaded for the rest of the process.
class QtSoundModule {
public:
    // Beside the program (a build-tree run), then the installed library directory.
    static QStringList defaultDirectories();

    // A sound playing `source`, from the module in the first of `directories` that holds it;
    // none when no directory does or it does not load.
    static std::unique_ptr<Sound> createSound(const QUrl& source, const QStringList& directories);
};

} // namespace tolvo
