#pragma once

#include "Platform/Desktop/NamedSound.h"

#include <QSoundEffect>

namespace tolvo {

// One short sound played with QSoundEffect. Without an audio device the effect stays silent;
// nothing is reported.
class QtSound final : public Sound {
public:
    explicit QtSound(const QUrl& source);

    void stop() override;
    void play() override;

private:
    QSoundEffect m_effect;
};

} // namespace tolvo
