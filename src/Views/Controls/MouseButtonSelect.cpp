#include "Views/Controls/MouseButtonSelect.h"

#include "Views/Controls/ControlPainting.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <utility>

namespace tolvo {

namespace {

constexpr qreal spacing = 8;
constexpr qreal minimumSpacer = 4;

QString nameOf(MouseButton button) {
    return QString::fromUtf8(displayName(button));
}

QFont nameFont() {
    return tolvo::font(14, FontWeight::medium);
}

QIcon symbolIcon(const QString& name, const QColor& color) {
    constexpr int side = 16;
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    SymbolImage::paint(painter, name, QRectF(0, 0, side, side), 13, FontWeight::regular, color);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

MouseButtonSelect::MouseButtonSelect(Binding<MouseButton> selection, QWidget* parent)
    : MenuButton(parent)
    , m_selection(std::move(selection)) {
    setAccessibleName(tr("Mouse button"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    menu()->setFont(nameFont());
    for (MouseButton button : allMouseButtons) {
        QAction* row =
            menu()->addAction(symbolIcon(icon(button), Color::textPrimary()), nameOf(button));
        connect(row, &QAction::triggered, this, [this, button] {
            m_selection.set(button);
            refresh();
        });
    }
    refresh();
}

QString MouseButtonSelect::icon(MouseButton button) {
    switch (button) {
    case MouseButton::left:
        return QStringLiteral("computermouse");
    case MouseButton::right:
        return QStringLiteral("computermouse.fill");
    case MouseButton::middle:
        return QStringLiteral("dot.circle");
    }
    return QStringLiteral("computermouse");
}

void MouseButtonSelect::refresh() {
    const MouseButton selected = m_selection.get();
    if (selected == m_shown)
        return;
    m_shown = selected;
    // Assistive technology reads the current choice beside the control's name.
    setAccessibleDescription(nameOf(selected));
    update();
}

void MouseButtonSelect::openMenu() {
    menu()->setMinimumWidth(width());
    MenuButton::openMenu();
}

QSize MouseButtonSelect::sizeHint() const {
    const QFontMetricsF metrics(nameFont());
    qreal widest = 0;
    for (MouseButton button : allMouseButtons)
        widest = std::max(widest, metrics.horizontalAdvance(nameOf(button)));
    const qreal width = 12 + SymbolImage::boxSize(13) + spacing + widest + spacing + minimumSpacer +
                        spacing + SymbolImage::boxSize(11) + 12;
    const qreal height = 9 + std::max(metrics.height(), SymbolImage::boxSize(13)) + 9;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void MouseButtonSelect::paintEvent(QPaintEvent*) {
    const MouseButton selected = m_selection.get();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(rect());
    paintFieldChrome(painter, shape, Radius::field, Color::fieldFill(),
                     showsFocusRing() ? Color::fieldStrokeFocus() : Color::fieldStroke());

    const QRectF content = shape.adjusted(12, 9, -12, -9);
    const qreal iconSide = SymbolImage::boxSize(13);
    const QRectF iconBox(content.left(), content.center().y() - iconSide / 2, iconSide, iconSide);
    SymbolImage::paint(painter, icon(selected), iconBox, 13, FontWeight::semibold,
                       Color::textSecondary());

    const qreal chevronSide = SymbolImage::boxSize(11);
    const QRectF chevronBox(content.right() - chevronSide, content.center().y() - chevronSide / 2,
                            chevronSide, chevronSide);
    SymbolImage::paint(painter, u"chevron.down", chevronBox, 11, FontWeight::semibold,
                       Color::textMuted());

    const qreal textLeft = iconBox.right() + spacing;
    const qreal textRight = chevronBox.left() - spacing - minimumSpacer;
    painter.setPen(Color::textPrimary());
    painter.setFont(nameFont());
    painter.drawText(
        QRectF(textLeft, content.top(), std::max(0.0, textRight - textLeft), content.height()),
        Qt::AlignLeft | Qt::AlignVCenter, nameOf(selected));
}

} // namespace tolvo
