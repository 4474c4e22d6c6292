#pragma once

#include "Theme/Color.h"
#include "Theme/Radius.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tolvo {

// The field chrome every control wears: a continuous-corner rounded rectangle filled with
// `fill`, its border stroked inside the edge. A clear border or a width of 0 draws none.
void paintFieldChrome(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& fill,
                      const QColor& border, qreal borderWidth = 1);

// The square a symbol at `pointSize` takes in a row.
QSizeF symbolSize(const QString& name, qreal pointSize, FontWeight weight);

} // namespace tolvo
