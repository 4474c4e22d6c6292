#include "SnapshotBoard.h"
#include "SnapshotRegistry.h"
#include "Theme/AppBackground.h"
#include "Theme/CardBackground.h"
#include "Theme/Color.h"
#include "Theme/Radius.h"
#include "Theme/SectionHeader.h"
#include "Toolkit/AssetImage.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/DropShadow.h"
#include "Toolkit/Font.h"
#include "Toolkit/Gradients.h"
#include "Toolkit/SymbolImage.h"

#include <QPainter>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace tolvo::snapshots {

namespace {

struct Named {
    const char* name;
    const QColor& (*color)();
};

const std::vector<Named> palette{
    {"appBackground", &Color::appBackground},
    {"appBackgroundTop", &Color::appBackgroundTop},
    {"appBackgroundBot", &Color::appBackgroundBot},
    {"cardFill", &Color::cardFill},
    {"cardFillHover", &Color::cardFillHover},
    {"cardStroke", &Color::cardStroke},
    {"cardStrokeStrong", &Color::cardStrokeStrong},
    {"textPrimary", &Color::textPrimary},
    {"textSecondary", &Color::textSecondary},
    {"textMuted", &Color::textMuted},
    {"accentBlue", &Color::accentBlue},
    {"accentBlueDeep", &Color::accentBlueDeep},
    {"accentBlueSoft", &Color::accentBlueSoft},
    {"accentBlueBorder", &Color::accentBlueBorder},
    {"statusRunning", &Color::statusRunning},
    {"statusIdle", &Color::statusIdle},
    {"statusDelayed", &Color::statusDelayed},
    {"statusCompleted", &Color::statusCompleted},
    {"statusError", &Color::statusError},
    {"statusPaused", &Color::statusPaused},
    {"statusArming", &Color::statusArming},
    {"fieldFill", &Color::fieldFill},
    {"fieldStroke", &Color::fieldStroke},
    {"fieldStrokeFocus", &Color::fieldStrokeFocus},
};

// A swatch over a card-coloured half and a background-coloured half, so translucent entries
// show what they do on both surfaces.
void paintSwatch(QPainter& painter, const QRectF& rect, const QColor& color) {
    const QRectF tile = rect.adjusted(0, 0, 0, -22);
    const QPainterPath shape = continuousRoundedRect(tile, Radius::field);
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(QRectF(tile.topLeft(), QSizeF(tile.width() / 2, tile.height())),
                     Color::cardFill());
    painter.fillRect(QRectF(tile.center().x(), tile.top(), tile.width() / 2, tile.height()),
                     Color::black());
    painter.restore();
    painter.fillPath(shape, color);
    strokeInside(painter, tile, Radius::field, Color::fieldStroke());
    painter.setFont(font(10, FontWeight::medium));
    painter.setPen(Color::textMuted());
    painter.drawText(QRectF(rect.left(), tile.bottom() + 4, rect.width(), 16),
                     Qt::AlignLeft | Qt::AlignVCenter, color.name(QColor::HexArgb).toUpper());
}

std::unique_ptr<QWidget> palettePage() {
    auto board = std::make_unique<SnapshotBoard>(6);
    for (const Named& entry : palette) {
        const QColor color = entry.color();
        board->add(QString::fromLatin1(entry.name),
                   new PaintedSpecimen(QSize(120, 78), [color](QPainter& painter, const QRectF& r) {
                       paintSwatch(painter, r, color);
                   }));
    }
    return board;
}

QWidget* sampleCardContent(const QString& icon, const QString& title, const QColor& color) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new SectionHeader(icon, title, color));
    column->addWidget(new PaintedSpecimen(QSize(300, 44), [](QPainter& painter, const QRectF& r) {
        painter.setFont(font(13.5, FontWeight::medium));
        painter.setPen(Color::textSecondary());
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Mouse Button"));
        painter.setFont(font(12));
        painter.setPen(Color::textMuted());
        painter.drawText(r, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Time between each click"));
    }));
    return content;
}

std::unique_ptr<QWidget> cardsPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    board->add(QStringLiteral("cardBackground() (padding 22)"),
               cardBackground(sampleCardContent(QStringLiteral("computermouse.fill"),
                                                QStringLiteral("Click Settings"), {})));
    board->add(
        QStringLiteral("cardBackground(padding: 0)"),
        cardBackground(new PaintedSpecimen(QSize(300, 120), [](QPainter&, const QRectF&) {}), 0));
    board->add(QStringLiteral("300 x 200 card, border inside"), new CardBackground,
               QSize(300, 200));
    board->add(QStringLiteral("paintChrome() on a painter"),
               new PaintedSpecimen(QSize(300, 120), [](QPainter& painter, const QRectF& r) {
                   CardBackground::paintChrome(painter, r);
               }));
    return board;
}

std::unique_ptr<QWidget> sectionHeaderPage() {
    auto board = std::make_unique<SnapshotBoard>(2);
    board->add(
        QStringLiteral("default colour"),
        new SectionHeader(QStringLiteral("computermouse.fill"), QStringLiteral("Click Settings")),
        QSize(320, 28));
    board->add(QStringLiteral("statusRunning"),
               new SectionHeader(QStringLiteral("play.fill"), QStringLiteral("Start / Stop"),
                                 Color::statusRunning()),
               QSize(320, 28));
    board->add(QStringLiteral("statusDelayed"),
               new SectionHeader(QStringLiteral("flag.fill"), QStringLiteral("Stop Conditions"),
                                 Color::statusDelayed()),
               QSize(320, 28));
    board->add(QStringLiteral("verbatim title"),
               new SectionHeader(QStringLiteral("gearshape.fill"),
                                 QStringLiteral("settings.title.key"), Color::statusPaused()),
               QSize(320, 28));
    return board;
}

std::unique_ptr<QWidget> backgroundPage() {
    auto background = std::make_unique<AppBackground>();
    background->setFixedSize(920, 760);
    return background;
}

std::unique_ptr<QWidget> symbolsPage() {
    auto board = std::make_unique<SnapshotBoard>(5);
    for (const QString& name : SymbolImage::names()) {
        board->add(name,
                   new PaintedSpecimen(QSize(170, 40), [name](QPainter& painter, const QRectF& r) {
                       const std::pair<FontWeight, QColor> looks[] = {
                           {FontWeight::regular, Color::textPrimary()},
                           {FontWeight::semibold, Color::accentBlue()},
                           {FontWeight::bold, Color::statusRunning()},
                       };
                       qreal x = r.left();
                       for (const auto& [weight, color] : looks) {
                           const QRectF box(x, r.top() + 6, 28, 28);
                           painter.fillRect(box, Color::fieldFill());
                           SymbolImage::paint(painter, name, box, 16, weight, color);
                           x += 36;
                       }
                       const QRectF small(x, r.top() + 11, 18, 18);
                       painter.fillRect(small, Color::fieldFill());
                       SymbolImage::paint(painter, name, small, 11, FontWeight::semibold,
                                          Color::textMuted());
                       painter.setFont(font(16, FontWeight::semibold));
                       painter.setPen(Color::textSecondary());
                       painter.drawText(QRectF(x + 26, r.top(), 40, r.height()), Qt::AlignVCenter,
                                        QStringLiteral("Ag"));
                   }));
    }
    return board;
}

std::unique_ptr<QWidget> assetsPage() {
    auto board = std::make_unique<SnapshotBoard>(4);
    const auto specimen = [](QString name, QSize frame) {
        return new PaintedSpecimen(frame, [name](QPainter& painter, const QRectF& r) {
            painter.setPen(QPen(Color::opacity(Color::white(), 0.08), 1, Qt::DashLine));
            painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            AssetImage::paint(painter, name, r);
        });
    };
    board->add(QStringLiteral("DragonIdle 52 (title bar)"),
               specimen(QStringLiteral("DragonIdle"), QSize(52, 52)));
    board->add(QStringLiteral("DragonIdle 56 (donation)"),
               specimen(QStringLiteral("DragonIdle"), QSize(56, 56)));
    board->add(QStringLiteral("DragonIdle 160 (resting)"),
               specimen(QStringLiteral("DragonIdle"), QSize(160, 160)));
    board->add(QStringLiteral("DragonFly 180x140 (flying)"),
               specimen(QStringLiteral("DragonFly"), QSize(180, 140)));
    for (int frame = 1; frame <= 7; ++frame) {
        const QString name = QStringLiteral("DragonFly%1").arg(frame);
        board->add(name, specimen(name, QSize(180, 140)));
    }
    board->add(QStringLiteral("Logo 160"), specimen(QStringLiteral("Logo"), QSize(160, 160)));
    board->add(QStringLiteral("Logo 52"), specimen(QStringLiteral("Logo"), QSize(52, 52)));
    return board;
}

std::unique_ptr<QWidget> shapesPage() {
    auto board = std::make_unique<SnapshotBoard>(3);
    board->add(QStringLiteral("continuous (blue) over circular (red), r 48"),
               new PaintedSpecimen(QSize(220, 160), [](QPainter& painter, const QRectF& r) {
                   const QRectF shape = r.adjusted(10, 10, -10, -10);
                   QPainterPath circular;
                   circular.addRoundedRect(shape, 48, 48);
                   painter.fillPath(circular, Color::statusError());
                   painter.fillPath(continuousRoundedRect(shape, 48), Color::accentBlue());
               }));
    board->add(QStringLiteral("radii field / button / card"),
               new PaintedSpecimen(QSize(260, 90), [](QPainter& painter, const QRectF& r) {
                   const qreal radii[] = {Radius::field, Radius::button, Radius::card};
                   qreal x = r.left() + 4;
                   for (qreal radius : radii) {
                       const QRectF box(x, r.top() + 10, 76, 70);
                       fillContinuous(painter, box, radius, Color::fieldFill());
                       strokeInside(painter, box, radius, Color::fieldStrokeFocus());
                       x += 84;
                   }
               }));
    auto* glow = new PaintedSpecimen(QSize(240, 52), [](QPainter& painter, const QRectF& r) {
        fillContinuous(painter, r, Radius::button,
                       verticalGradient(r, Color::accentBlue(), Color::accentBlueDeep()));
        strokeInside(painter, r, Radius::button, Color::opacity(Color::white(), 0.18));
        painter.setFont(font(17, FontWeight::semibold));
        painter.setPen(Color::white());
        painter.drawText(r, Qt::AlignCenter, QStringLiteral("Start"));
    });
    new DropShadow(glow, Shadow{Color::opacity(Color::accentBlue(), 0.5), 18, 0, 8},
                   [](const QRectF& r) { return continuousRoundedRect(r, Radius::button); });
    board->add(QStringLiteral("gradient + shadow (accentBlue 0.5, r 18, y 8)"), glow);
    return board;
}

const SnapshotPage palettePageEntry("theme/palette", palettePage);
const SnapshotPage cardsPageEntry("theme/cards", cardsPage);
const SnapshotPage headerPageEntry("theme/section-header", sectionHeaderPage);
const SnapshotPage backgroundPageEntry("theme/app-background", backgroundPage);
const SnapshotPage symbolsPageEntry("theme/symbols", symbolsPage);
const SnapshotPage assetsPageEntry("theme/assets", assetsPage);
const SnapshotPage shapesPageEntry("theme/shapes", shapesPage);

} // namespace

} // namespace tolvo::snapshots
