#pragma once

#include "Platform/Desktop/Workspace.h"

#include <string>
#include <vector>

namespace tolvo {

// Records the addresses it is asked to open.
class FakeWorkspace final : public Workspace {
public:
    bool openUrl(std::string_view url) override {
        openedUrls.emplace_back(url);
        return opens;
    }

    // What openUrl answers.
    bool opens = true;
    std::vector<std::string> openedUrls;
};

} // namespace tolvo
