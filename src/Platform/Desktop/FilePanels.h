#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvo {

// The desktop's file dialogs for configuration files. Each call shows a new dialog, modal to the
// whole application, and returns once it has closed. Paths are UTF-8.
class FilePanels {
public:
    virtual ~FilePanels() = default;

    // Asks for one JSON file to read; none when the user cancels or chooses nothing.
    virtual std::optional<std::string> openJson() = 0;
    // Asks where to write a JSON file, proposing `suggestedName` and letting the user create
    // folders; none when the user cancels or chooses nothing.
    virtual std::optional<std::string> saveJson(std::string_view suggestedName) = 0;
};

} // namespace tolvo
