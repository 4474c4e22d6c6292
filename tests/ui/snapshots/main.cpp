// Renders every registered page offscreen at 2x to a PNG, then one contact sheet of them all.
// Usage: tolvo_snapshots [--out DIR] [NAME-FILTER]

#include "SnapshotRegistry.h"
#include "Theme/Color.h"
#include "Toolkit/Font.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using tolvo::snapshots::SnapshotEntry;
using tolvo::snapshots::SnapshotRegistry;

constexpr qreal scale = 2.0;

struct Shot {
    QString name;
    QImage image;
};

bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                return true;
            }
        }
    }
    return false;
}

QImage render(QWidget& widget) {
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.ensurePolished();
    // A page is as large as it asks to be (adjustSize would cap it to part of the screen),
    // unless it fixed its own size.
    if (!widget.testAttribute(Qt::WA_Resized)) {
        widget.resize(widget.sizeHint().expandedTo(widget.minimumSizeHint()));
    }
    widget.show();
    QApplication::processEvents();
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

QImage contactSheet(const std::vector<Shot>& shots) {
    constexpr int columns = 3;
    constexpr int cellWidth = 560;
    constexpr int cellHeight = 440;
    constexpr int caption = 28;
    const int rows = static_cast<int>((shots.size() + columns - 1) / columns);
    QImage sheet(columns * cellWidth, std::max(1, rows) * (cellHeight + caption),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(tolvo::Color::appBackgroundBot());
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(tolvo::font(15, tolvo::FontWeight::semibold));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const QRect cell(column * cellWidth, row * (cellHeight + caption), cellWidth,
                         cellHeight + caption);
        painter.setPen(tolvo::Color::textSecondary());
        painter.drawText(cell.adjusted(12, 4, -12, 0), Qt::AlignLeft | Qt::AlignTop, shots[i].name);
        QImage thumb = shots[i].image;
        thumb.setDevicePixelRatio(1);
        const QSize fitted =
            thumb.size().scaled(cellWidth - 24, cellHeight - 12, Qt::KeepAspectRatio);
        const QSize size = thumb.width() < fitted.width() ? thumb.size() : fitted;
        painter.drawImage(
            QRect(cell.left() + 12, cell.top() + caption, size.width(), size.height()), thumb);
    }
    return sheet;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tolvo::loadFonts();

    QString outDir = QStringLiteral(TOLVO_SNAPSHOT_DIR);
    QString filter;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
            outDir = args[++i];
        } else {
            filter = args[i];
        }
    }
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    std::vector<Shot> shots;
    int failures = 0;
    for (const SnapshotEntry& entry : SnapshotRegistry::entries()) {
        if (!filter.isEmpty() && !entry.name.contains(filter)) {
            continue;
        }
        auto widget = entry.make();
        const QImage image = widget ? render(*widget) : QImage();
        QString file = entry.name;
        file.replace(QLatin1Char('/'), QLatin1Char('-'));
        const QString path = QDir(outDir).filePath(file + QStringLiteral(".png"));
        if (image.isNull() || !hasInk(image) || !image.save(path)) {
            std::fprintf(stderr, "FAILED %s\n", qPrintable(entry.name));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
        shots.push_back({entry.name, image});
    }
    if (filter.isEmpty()) {
        const QString sheetPath = QDir(outDir).filePath(QStringLiteral("contact-sheet.png"));
        if (!contactSheet(shots).save(sheetPath)) {
            ++failures;
        }
        std::printf("%s\n", qPrintable(sheetPath));
    }
    return failures == 0 ? 0 : 1;
}
