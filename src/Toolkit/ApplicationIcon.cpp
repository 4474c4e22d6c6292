#include "Toolkit/ApplicationIcon.h"

#include "Toolkit/AssetImage.h"

#include <QPixmap>

namespace tolvo {

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(
            QPixmap::fromImage(AssetImage::image(QStringLiteral("Logo"), QSize(size, size))));
    }
    return icon;
}

} // namespace tolvo
