#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

class QPainter;

namespace tolvo {

// The window's pictures ("DragonIdle", "DragonFly", "DragonFly1".."DragonFly7", "Logo"), SVG
// artwork in the application's resources, looked up by asset name.
class AssetImage {
public:
    static bool exists(QStringView name);
    static QStringList names();
    // The picture's own size in points (its aspect ratio); empty for an unknown name.
    static QSizeF naturalSize(QStringView name);

    // Where the picture lands when scaled to fit `frame`: whole, aspect ratio kept, centred.
    static QRectF fittedRect(QStringView name, const QRectF& frame);
    // Draws the picture scaled to fit `frame` with high quality. An unknown name draws nothing.
    static void paint(QPainter& painter, QStringView name, const QRectF& frame);
    // The picture fitted into `size` points, rendered at `devicePixelRatio`, transparent around.
    static QImage image(QStringView name, QSize size, qreal devicePixelRatio = 1);
};

} // namespace tolvo
