#pragma once

#include <QString>
#include <QUrl>

#include <string>

namespace tolvo {

// The file URL of the page on what synthetic input needs, the program's own stand-in for the
// Accessibility settings. A build-tree program finds it in help/ beside itself, an installed
// one in the data directory relative to its own; when neither holds it, the installed place is
// still the answer (opening it then fails quietly).
QUrl accessibilityHelpPageUrl();
// The same, for a program that lives in `applicationDir`.
QUrl accessibilityHelpPageUrl(const QString& applicationDir);

// The page's URL as the address handed to the Workspace port: fully percent-encoded, so a path
// with blanks, '#', '?' or letters beyond ASCII reaches the desktop as the file it names.
std::string accessibilityHelpPageAddress();
std::string accessibilityHelpPageAddress(const QString& applicationDir);

} // namespace tolvo
