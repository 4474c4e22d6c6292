#include "Views/Controls/MenuButton.h"

#include "Theme/Color.h"

#include <QKeyEvent>
#include <QMenu>

namespace tolvo {

MenuButton::MenuButton(QWidget* parent)
    : FocusRingButton(parent) {
    setFocusPolicy(Qt::StrongFocus);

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

    connect(this, &QAbstractButton::clicked, this, &MenuButton::openMenu);
}

QSize MenuButton::minimumSizeHint() const {
    return sizeHint();
}

void MenuButton::openMenu() {
    m_menu->popup(mapToGlobal(QPoint(0, height() + 4)));
}

void MenuButton::keyPressEvent(QKeyEvent* event) {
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

} // namespace tolvo
