#include "Services/SoundPlayer.h"

#include "Platform/Desktop/NamedSound.h"

namespace tolvo {

SoundPlayer::SoundPlayer(SoundLibrary& library)
    : m_sound(library.soundNamed("Tink")) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::playClickTick() {
    if (!m_sound) {
        return;
    }
    m_sound->stop();
    m_sound->play();
}

} // namespace tolvo
