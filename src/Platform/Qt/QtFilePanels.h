#pragma once

#include "Platform/Desktop/FilePanels.h"

#include <functional>

class QFileDialog;

namespace tolvo {

// The file panels as Qt's own file dialogs, over the active window, offering only JSON files.
class QtFilePanels final : public FilePanels {
public:
    std::optional<std::string> openJson() override;
    std::optional<std::string> saveJson(std::string_view suggestedName) override;

    // How each dialog is set up; the dialogs run these before they are shown.
    static void configureOpenDialog(QFileDialog& dialog);
    static void configureSaveDialog(QFileDialog& dialog, std::string_view suggestedName);
};

} // namespace tolvo
