#pragma once

#include "Toolkit/FontDesign.h"
#include "Toolkit/FontWeight.h"

#include <QFont>
#include <QString>

namespace tolvo {

// Registers the embedded Inter faces and the symbol font with the application's font
// database. Idempotent; needs a QGuiApplication. The app and every UI test call it first.
void loadFonts();

// Inter at `size` points (one point is one device-independent pixel, fractions kept).
QFont font(qreal size, FontWeight weight = FontWeight::regular,
           FontDesign design = FontDesign::standard);

// The family name the embedded Inter faces register under.
QString textFontFamily();
// The family name of the embedded symbol font.
QString symbolFontFamily();

} // namespace tolvo
