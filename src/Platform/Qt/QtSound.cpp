#include "Platform/Qt/QtSound.h"

#include "Platform/Qt/QtSoundModule.h"

#include <utility>

namespace tolvo {

QtSound::QtSound(QUrl source, QStringList moduleDirectories)
    : m_source(std::move(source))
    , m_moduleDirectories(std::move(moduleDirectories)) {}

QtSound::~QtSound() = default;

void QtSound::stop() {
    if (m_effect) {
        m_effect->stop();
    }
}

void QtSound::play() {
    if (!m_loadTried) {
        m_loadTried = true;
        m_effect = QtSoundModule::createSound(m_source, m_moduleDirectories);
    }
    if (m_effect) {
        m_effect->play();
    }
}

} // namespace tolvo
