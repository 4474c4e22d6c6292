#include "FakeSoundLibrary.h"

#include "FakeSound.h"

namespace tolvo {

std::unique_ptr<Sound> FakeSoundLibrary::soundNamed(std::string_view name) {
    requestedNames.emplace_back(name);
    if (!available.contains(name)) {
        return nullptr;
    }
    return std::make_unique<FakeSound>(soundCalls);
}

} // namespace tolvo
