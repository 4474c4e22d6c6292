#pragma once

#include "Platform/Desktop/NamedSound.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tolvo {

// Has the sounds the test names. Every sound it hands out records its calls in `soundCalls`,
// in order, across all of them.
class FakeSoundLibrary final : public SoundLibrary {
public:
    std::unique_ptr<Sound> soundNamed(std::string_view name) override;

    std::set<std::string, std::less<>> available{"Tink"};
    std::vector<std::string> requestedNames;
    std::shared_ptr<std::vector<std::string>> soundCalls =
        std::make_shared<std::vector<std::string>>();
};

} // namespace tolvo
