#pragma once

#include "Platform/Desktop/NamedSound.h"

#include <QStringList>

namespace tolvo {

// The program's own named sounds: the resource :/sounds/<name>.wav is the sound "<name>". They
// play through the sound module found in `moduleDirectories`.
class QtSoundLibrary final : public SoundLibrary {
public:
    QtSoundLibrary();
    explicit QtSoundLibrary(QStringList moduleDirectories);

    std::unique_ptr<Sound> soundNamed(std::string_view name) override;

private:
    QStringList m_moduleDirectories;
};

} // namespace tolvo
