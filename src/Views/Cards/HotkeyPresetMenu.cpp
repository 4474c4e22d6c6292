#include "Views/Cards/HotkeyPresetMenu.h"

#include "Models/HotkeyPreset.h"
#include "Theme/Color.h"
#include "Toolkit/ContinuousCorners.h"
#include "Toolkit/Font.h"
#include "Toolkit/SymbolImage.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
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
    : QAbstractButton(parent)
    , m_combo(std::move(combo)) {
    setToolTip(tr("Choose a preset hotkey"));
    setAccessibleName(tr("Choose a preset hotkey"));
    setFocusPolicy(Qt::StrongFocus);
    // Its ideal size, never stretched by the row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);

    m_menu = new QMenu(this);
    QPalette menuPalette = m_menu->palette();
    menuPalette.setColor(QPalette::Window, Color::cardFill());
    menuPalette.setColor(QPalette::Base, Color::cardFill());
    menuPalette.setColor(QPalette::WindowText, Color::textPrimary());
    menuPalette.setColor(QPalette::Text, Color::textPrimary());
    menuPalette.setColor(QPalette::ButtonText, Color::textPrimary());
    menuPalette.setColor(QPalette::Highlight, Color::accentBlue());
    menuPalette.setColor(QPalette::HighlightedText, Color::white());
    m_menu->setPalette(menuPalette);
    m_menu->setFont(tolvo::font(13));
    for (const HotkeyPreset& preset : HotkeyPreset::all()) {
        // The label is shown as it is: an ampersand in it is no mnemonic.
        QString title = QString::fromStdString(preset.label);
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* row = m_menu->addAction(title);
        connect(row, &QAction::triggered, this,
                [this, combo = preset.combo] { m_combo.set(combo); });
    }
    m_menu->addSeparator();
    QAction* clear = m_menu->addAction(tr("Clear Hotkey"));
    connect(clear, &QAction::triggered, this, [this] { m_combo.set(std::nullopt); });

    connect(this, &QAbstractButton::clicked, this, &HotkeyPresetMenu::openMenu);
}

void HotkeyPresetMenu::openMenu() {
    m_menu->popup(mapToGlobal(QPoint(0, height() + 4)));
}

QSize HotkeyPresetMenu::sizeHint() const {
    const qreal width = SymbolImage::boxSize(symbolPointSize) + indicatorGap +
                        SymbolImage::boxSize(indicatorPointSize);
    const qreal height = SymbolImage::boxSize(symbolPointSize);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize HotkeyPresetMenu::minimumSizeHint() const {
    return sizeHint();
}

void HotkeyPresetMenu::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        openMenu();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void HotkeyPresetMenu::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void HotkeyPresetMenu::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void HotkeyPresetMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = SymbolImage::boxSize(symbolPointSize);
    const QRectF symbolBox(0, (height() - side) / 2, side, side);
    if (hasFocus() && m_keyboardFocus)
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
