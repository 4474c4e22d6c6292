#pragma once

#include "Platform/Desktop/NamedSound.h"

#include <memory>
#include <string>
#include <vector>

namespace tolvo {

// Writes "stop" and "play" to a call list it shares with whoever made it.
class FakeSound final : public Sound {
public:
    explicit FakeSound(std::shared_ptr<std::vector<std::string>> calls)
        : m_calls(std::move(calls)) {}

    void stop() override { m_calls->push_back("stop"); }
    void play() override { m_calls->push_back("play"); }

private:
    std::shared_ptr<std::vector<std::string>> m_calls;
};

} // namespace tolvo
