#pragma once

#include "Toolkit/FontWeight.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

class QPainter;

namespace tolvo {

// System symbols by the names the views use ("play.fill", "chevron.down", ...), drawn from the
// embedded Material Icons font through one name-to-glyph table. A symbol is sized like text of
// the given font size; heavier weights thicken the glyph outline.
class SymbolImage {
public:
    static bool exists(QStringView name);
    static QStringList names();
    // The glyph's code point, 0 for an unknown name.
    static char32_t codepoint(QStringView name);

    // The square box a symbol at `pointSize` takes in a layout.
    static qreal boxSize(qreal pointSize);
    // The outline of the symbol centred on `center`; empty for an unknown name.
    static QPainterPath path(QStringView name, qreal pointSize, FontWeight weight, QPointF center);
    // Draws the symbol centred in `box`. An unknown name draws nothing (and is logged once);
    // tests make sure every name a view uses is in the table.
    static void paint(QPainter& painter, QStringView name, const QRectF& box, qreal pointSize,
                      FontWeight weight, const QColor& color);
};

} // namespace tolvo
