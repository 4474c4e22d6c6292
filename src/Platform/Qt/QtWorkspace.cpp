#include "Platform/Qt/QtWorkspace.h"

#include <QDesktopServices>

namespace tolvo {

QtWorkspace::QtWorkspace(Opener opener)
    : m_opener(std::move(opener)) {
    if (!m_opener) {
        m_opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    }
}

bool QtWorkspace::openUrl(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                      QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().isEmpty()) {
        return false;
    }
    return m_opener(parsed);
}

} // namespace tolvo
