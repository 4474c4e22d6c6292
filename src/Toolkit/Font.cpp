#include "Toolkit/Font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <mutex>

namespace tolvo {

namespace {

QString& loadedTextFamily() {
    static QString family = QStringLiteral("Inter");
    return family;
}

QString& loadedSymbolFamily() {
    static QString family = QStringLiteral("Material Icons");
    return family;
}

int registerFont(const QString& resource) {
    const int id = QFontDatabase::addApplicationFont(resource);
    if (id < 0) {
        qWarning("Could not load the font %s", qPrintable(resource));
    }
    return id;
}

QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::regular:
        return QFont::Normal;
    case FontWeight::medium:
        return QFont::Medium;
    case FontWeight::semibold:
        return QFont::DemiBold;
    case FontWeight::bold:
        return QFont::Bold;
    }
    return QFont::Normal;
}

} // namespace

void loadFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QStringList faces{
            QStringLiteral(":/fonts/Inter-Regular.otf"), QStringLiteral(":/fonts/Inter-Medium.otf"),
            QStringLiteral(":/fonts/Inter-SemiBold.otf"), QStringLiteral(":/fonts/Inter-Bold.otf")};
        for (const QString& face : faces) {
            const int id = registerFont(face);
            if (id >= 0 && face.endsWith(QLatin1String("Regular.otf"))) {
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (!families.isEmpty()) {
                    loadedTextFamily() = families.front();
                }
            }
        }
        const int symbols = registerFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        if (symbols >= 0) {
            const QStringList families = QFontDatabase::applicationFontFamilies(symbols);
            if (!families.isEmpty()) {
                loadedSymbolFamily() = families.front();
            }
        }
    });
}

QFont font(qreal size, FontWeight weight, FontDesign design) {
    // Inter has no rounded cut: both designs use the same face.
    Q_UNUSED(design);
    QFont result(loadedTextFamily());
    // Sizes are device-independent pixels; QFont has only integral pixel sizes, so the
    // fractional sizes go through points at the screen's logical resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    result.setPointSizeF(size * 72.0 / dpi);
    result.setWeight(qtWeight(weight));
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}

QString textFontFamily() {
    return loadedTextFamily();
}

QString symbolFontFamily() {
    return loadedSymbolFamily();
}

} // namespace tolvo
