#pragma once

#include "Platform/Desktop/NamedSound.h"

#include <QStringList>
#include <QUrl>

#include <memory>

namespace tolvo {

// One short sound. The audio machinery behind it (the sound module, see QtSoundModule) is
// loaded when the sound is first played; without the module, or without an audio device, the
// sound stays silent.
class QtSound final : public Sound {
public:
    QtSound(QUrl source, QStringList moduleDirectories);
    ~QtSound() override;

    void stop() override;
    void play() override;

private:
    QUrl m_source;
    QStringList m_moduleDirectories;
    bool m_loadTried = false;
    std::unique_ptr<Sound> m_effect;
};

} // namespace tolvo
