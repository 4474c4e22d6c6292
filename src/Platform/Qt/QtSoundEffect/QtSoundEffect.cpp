// The sound module: QSoundEffect behind the Sound port. It is a module of its own so that Qt
// Multimedia, its back ends and the connection to the audio server are loaded only when a
// sound is first played (QtSoundModule loads it), not at every start of the program.

#include "Platform/Desktop/NamedSound.h"

#include <QSoundEffect>
#include <QUrl>

namespace tolvo {

namespace {

// Without an audio device the effect stays silent; nothing is reported.
class QtSoundEffect final : public Sound {
public:
    explicit QtSoundEffect(const QUrl& source) { m_effect.setSource(source); }

    void stop() override { m_effect.stop(); }
    void play() override { m_effect.play(); }

private:
    QSoundEffect m_effect;
};

} // namespace

} // namespace tolvo

extern "C" Q_DECL_EXPORT tolvo::Sound* tolvoCreateSoundEffect(const QUrl& source) {
    return new tolvo::QtSoundEffect(source);
}
