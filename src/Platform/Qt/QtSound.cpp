#include "Platform/Qt/QtSound.h"

namespace tolvo {

QtSound::QtSound(const QUrl& source) {
    m_effect.setSource(source);
}

void QtSound::stop() {
    m_effect.stop();
}

void QtSound::play() {
    m_effect.play();
}

} // namespace tolvo
