#include "Toolkit/SymbolImage.h"

#include "Toolkit/Font.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace tolvo {

namespace {

struct SymbolGlyph {
    const char16_t* name;
    char32_t codepoint; // in the Material Icons font
    bool outline;       // the design's hollow variant: the filled glyph drawn as an outline
};

// Every symbol the views name, and the Material glyph that stands for it.
constexpr std::array<SymbolGlyph, 25> symbols{{
    {u"computermouse", 0xe323, true},                // mouse
    {u"computermouse.fill", 0xe323, false},          // mouse
    {u"dot.circle", 0xe837, false},                  // radio_button_checked
    {u"chevron.up", 0xe5ce, false},                  // expand_less
    {u"chevron.down", 0xe5cf, false},                // expand_more
    {u"chevron.down.circle.fill", 0xe7cd, false},    // expand_circle_down
    {u"checkmark", 0xe5ca, false},                   // check
    {u"checkmark.circle.fill", 0xe86c, false},       // check_circle
    {u"xmark.circle.fill", 0xe5c9, false},           // cancel
    {u"keyboard.fill", 0xe312, false},               // keyboard
    {u"stop.circle.fill", 0xef71, false},            // stop_circle
    {u"play.fill", 0xe037, false},                   // play_arrow
    {u"stop.fill", 0xe047, false},                   // stop
    {u"clock.fill", 0xefd6, false},                  // access_time_filled
    {u"flag.fill", 0xe153, false},                   // flag
    {u"hourglass", 0xe88b, false},                   // hourglass_empty
    {u"scope", 0xe1b3, false},                       // gps_fixed
    {u"info.circle.fill", 0xe88e, false},            // info
    {u"exclamationmark.shield.fill", 0xf014, false}, // gpp_maybe
    {u"heart.fill", 0xe87d, false},                  // favorite
    {u"line.3.horizontal", 0xe5d2, false},           // menu
    {u"square.and.arrow.down", 0xe2c4, false},       // file_download
    {u"square.and.arrow.up", 0xe2c6, false},         // file_upload
    {u"arrow.counterclockwise", 0xf053, false},      // restart_alt
    {u"gearshape.fill", 0xe8b8, false},              // settings
}};

const SymbolGlyph* find(QStringView name) {
    const auto it = std::find_if(symbols.begin(), symbols.end(), [name](const SymbolGlyph& s) {
        return name == QStringView(s.name);
    });
    return it == symbols.end() ? nullptr : &*it;
}

// Material glyphs fill a 24-unit em with about 2 units of margin; at this em a symbol's body
// matches the height of text at the same font size, as system symbols do.
constexpr qreal emPerPoint = 1.2;

// Extra outline width per point of size that makes a weight: the font has one weight, so
// heavier ones grow the glyph's outline.
qreal weightGrowth(FontWeight weight) {
    switch (weight) {
    case FontWeight::regular:
        return 0.0;
    case FontWeight::medium:
        return 0.02;
    case FontWeight::semibold:
        return 0.04;
    case FontWeight::bold:
        return 0.065;
    }
    return 0.0;
}

QPainterPath glyphPath(char32_t codepoint, qreal em) {
    loadFonts();
    QFont symbolFont(symbolFontFamily());
    symbolFont.setPixelSize(64);
    symbolFont.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(symbolFont);
    if (!raw.isValid()) {
        return {};
    }
    const QString text = QString::fromUcs4(&codepoint, 1);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    if (glyphs.isEmpty() || glyphs.front() == 0) {
        return {};
    }
    // The glyphs stand on the baseline and fill the em square above it: centre that square on
    // the origin.
    const qreal scale = em / 64.0;
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(-32.0, 32.0);
    return transform.map(raw.pathForGlyph(glyphs.front()));
}

} // namespace

bool SymbolImage::exists(QStringView name) {
    return find(name) != nullptr;
}

QStringList SymbolImage::names() {
    QStringList list;
    for (const SymbolGlyph& symbol : symbols) {
        list.append(QString::fromUtf16(symbol.name));
    }
    return list;
}

char32_t SymbolImage::codepoint(QStringView name) {
    const SymbolGlyph* symbol = find(name);
    return symbol ? symbol->codepoint : 0;
}

qreal SymbolImage::boxSize(qreal pointSize) {
    return pointSize * emPerPoint;
}

QPainterPath SymbolImage::path(QStringView name, qreal pointSize, FontWeight weight,
                               QPointF center) {
    const SymbolGlyph* symbol = find(name);
    if (!symbol) {
        return {};
    }
    // Outlines are built once per symbol, size and weight; painting only translates them.
    static QHash<QString, QPainterPath> built;
    const QString key = QString::fromUtf16(symbol->name) + QLatin1Char('/') +
                        QString::number(pointSize) + QLatin1Char('/') +
                        QString::number(static_cast<int>(weight));
    if (const auto it = built.constFind(key); it != built.constEnd()) {
        return it->translated(center);
    }
    QPainterPath glyph = glyphPath(symbol->codepoint, boxSize(pointSize));
    if (glyph.isEmpty()) {
        return {};
    }
    glyph.setFillRule(Qt::WindingFill);
    const qreal growth = weightGrowth(weight) * pointSize;
    if (symbol->outline) {
        // The hollow variant: the glyph's outline as a line one tenth of the size wide.
        QPainterPathStroker stroker;
        stroker.setWidth(pointSize * 0.1 + growth);
        stroker.setJoinStyle(Qt::RoundJoin);
        glyph = stroker.createStroke(glyph);
    } else if (growth > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(growth);
        stroker.setJoinStyle(Qt::RoundJoin);
        glyph = glyph.united(stroker.createStroke(glyph));
    }
    built.insert(key, glyph);
    return glyph.translated(center);
}

void SymbolImage::paint(QPainter& painter, QStringView name, const QRectF& box, qreal pointSize,
                        FontWeight weight, const QColor& color) {
    const QPainterPath shape = path(name, pointSize, weight, box.center());
    if (shape.isEmpty()) {
        // Once per name, not on every repaint.
        static QSet<QString> reported;
        if (!exists(name) && !reported.contains(name.toString())) {
            reported.insert(name.toString());
            qWarning("Unknown symbol %s", qPrintable(name.toString()));
        }
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, color);
    painter.restore();
}

} // namespace tolvo
