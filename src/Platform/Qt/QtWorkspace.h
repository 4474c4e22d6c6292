#pragma once

#include "Platform/Desktop/Workspace.h"

#include <QUrl>

#include <functional>

namespace tolvo {

// Opens addresses with the desktop's default handler (QDesktopServices). A failure only makes
// openUrl() answer false: no dialog, nothing the user has to dismiss.
class QtWorkspace final : public Workspace {
public:
    using Opener = std::function<bool(const QUrl&)>;

    // `opener` stands in for the desktop's handler in tests.
    explicit QtWorkspace(Opener opener = {});

    bool openUrl(std::string_view url) override;

private:
    Opener m_opener;
};

} // namespace tolvo
