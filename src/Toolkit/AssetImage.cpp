#include "Toolkit/AssetImage.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <memory>

namespace tolvo {

namespace {

QString resourcePath(QStringView name) {
    return QStringLiteral(":/images/%1.svg").arg(name);
}

// Parsed once per picture; the main thread draws them all.
QSvgRenderer* renderer(QStringView name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    const QString key = name.toString();
    if (const auto it = renderers.constFind(key); it != renderers.constEnd()) {
        return it->get();
    }
    const QString path = resourcePath(name);
    if (!QFile::exists(path)) {
        return nullptr;
    }
    auto loaded = std::make_shared<QSvgRenderer>(path);
    if (!loaded->isValid()) {
        return nullptr;
    }
    loaded->setAspectRatioMode(Qt::KeepAspectRatio);
    renderers.insert(key, loaded);
    return loaded.get();
}

} // namespace

bool AssetImage::exists(QStringView name) {
    return renderer(name) != nullptr;
}

QStringList AssetImage::names() {
    return {QStringLiteral("DragonFly"),  QStringLiteral("DragonFly1"),
            QStringLiteral("DragonFly2"), QStringLiteral("DragonFly3"),
            QStringLiteral("DragonFly4"), QStringLiteral("DragonFly5"),
            QStringLiteral("DragonFly6"), QStringLiteral("DragonFly7"),
            QStringLiteral("DragonIdle"), QStringLiteral("Logo")};
}

QSizeF AssetImage::naturalSize(QStringView name) {
    QSvgRenderer* svg = renderer(name);
    return svg ? svg->viewBoxF().size() : QSizeF();
}

QRectF AssetImage::fittedRect(QStringView name, const QRectF& frame) {
    const QSizeF natural = naturalSize(name);
    if (natural.isEmpty() || frame.isEmpty()) {
        return {};
    }
    const QSizeF fitted = natural.scaled(frame.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), fitted);
    rect.moveCenter(frame.center());
    return rect;
}

void AssetImage::paint(QPainter& painter, QStringView name, const QRectF& frame) {
    QSvgRenderer* svg = renderer(name);
    if (!svg) {
        static QSet<QString> reported;
        if (!reported.contains(name.toString())) {
            reported.insert(name.toString());
            qWarning("Unknown image asset %s", qPrintable(name.toString()));
        }
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg->render(&painter, fittedRect(name, frame));
    painter.restore();
}

QImage AssetImage::image(QStringView name, QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, name, QRectF(QPointF(), QSizeF(size)));
    return image;
}

} // namespace tolvo
