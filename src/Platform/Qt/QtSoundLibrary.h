#pragma once

#include "Platform/Desktop/NamedSound.h"

namespace tolvo {

// The program's own named sounds: the resource :/sounds/<name>.wav is the sound "<name>".
class QtSoundLibrary final : public SoundLibrary {
public:
    std::unique_ptr<Sound> soundNamed(std::string_view name) override;
};

} // namespace tolvo
