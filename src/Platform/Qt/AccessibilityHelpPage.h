#pragma once

#include <QString>
#include <QUrl>

namespace tolvo {

// The file URL of the page on what synthetic input needs, the program's own stand-in for the
// Accessibility settings. A build-tree program finds it in help/ beside itself, an installed
// one in the data directory relative to its own; when neither holds it, the installed place is
// still the answer (opening it then fails quietly).
QUrl accessibilityHelpPageUrl();
// The same, for a program that lives in `applicationDir`.
QUrl accessibilityHelpPageUrl(const QString& applicationDir);

} // namespace tolvo
