#include "Views/Cards/HotkeyPresetMenu.h"

#include "Models/HotkeyPreset.h"
#include "Theme/Color.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr qreal symbolPointSize = 18;
// The menu's own indicator beside the label, small and quiet as menus draw it by default.
constexpr qreal indicatorPointSize = 8;
constexpr qreal indicatorGap = 3;

QColor labelColor() {
    return Color::opacity(Color::accentBlue(), 0.85);
}

} // namespace

HotkeyPresetMenu::HotkeyPresetMenu(Binding<std::optional<HotkeyCombo>> combo, QWidget* parent)
    : MenuButton(parent)
    , m_combo(std::move(combo)) {
    setToolTip(tr("Choose a preset hotkey"));
    setAccessibleName(tr("Choose a preset hotkey"));
    // Its ideal size, never stretched by the row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);

    menu()->setFont(tolvo::font(13));
    for (const HotkeyPreset& preset : HotkeyPreset::all()) {
        // The label is shown as it is: an ampersand in it is no mnemonic.
        QString title = QString::fromStdString(preset.label);
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* row = menu()->addAction(title);
        connect(row, &QAction::triggered, this,
                [this, combo = preset.combo] { m_combo.set(combo); });
    }
    menu()->addSeparator();
    QAction* clear = menu()->addAction(tr("Clear Hotkey"));
    connect(clear, &QAction::triggered, this, [this] { m_combo.set(std::nullopt); });
}

QSize HotkeyPresetMenu::sizeHint() const {
    const qreal width = SymbolImage::boxSize(symbolPointSize) + indicatorGap +
                        SymbolImage::boxSize(indicatorPointSize);
    const qreal height = SymbolImage::boxSize(symbolPointSize);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void HotkeyPresetMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = SymbolImage::boxSize(symbolPointSize);
    const QRectF symbolBox(0, (height() - side) / 2, side, side);
    if (showsFocusRing())
        strokeCircleInside(painter, symbolBox, Color::fieldStrokeFocus(), 1.5);
    SymbolImage::paint(painter, u"chevron.down.circle.fill", symbolBox, symbolPointSize,
                       FontWeight::regular, labelColor());
    const qreal indicatorSide = SymbolImage::boxSize(indicatorPointSize);
    const QRectF indicatorBox(symbolBox.right() + indicatorGap, (height() - indicatorSide) / 2,
                              indicatorSide, indicatorSide);
    SymbolImage::paint(painter, u"chevron.down", indicatorBox, indicatorPointSize,
                       FontWeight::semibold, Color::textSecondary());
}

} // namespace tolvo
