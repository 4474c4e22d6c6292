#pragma once

#include <memory>

namespace tolvo {

class Sound;
class SoundLibrary;

// The short tick that may follow each click. The sound is loaded once, at construction.
// Main thread only.
class SoundPlayer final {
public:
    explicit SoundPlayer(SoundLibrary& library);
    ~SoundPlayer();

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Restarts the tick from its beginning, cutting off one still sounding, so ticks never
    // overlap or queue. Silent when the sound could not be loaded.
    void playClickTick();

private:
    const std::unique_ptr<Sound> m_sound;
};

} // namespace tolvo
