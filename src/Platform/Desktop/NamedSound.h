#pragma once

#include <memory>
#include <string_view>

namespace tolvo {

// A short sound loaded once and played on the main thread.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void stop() = 0;
    // Plays from the beginning; after stop() this restarts the sound.
    virtual void play() = 0;
};

class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;
    // The sound of that name, or none when there is no such sound.
    virtual std::unique_ptr<Sound> soundNamed(std::string_view name) = 0;
};

} // namespace tolvo
