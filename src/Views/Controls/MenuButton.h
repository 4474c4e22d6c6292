#pragma once

#include <QAbstractButton>

class QMenu;

namespace tolvo {

// A button that opens its drop-down menu below itself: on a click and on Return, Enter or Down.
// The menu wears the cards' colours; subclasses fill it, choose its font and paint the button.
class MenuButton : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuButton)

public:
    QMenu* menu() const { return m_menu; }

    QSize minimumSizeHint() const override;

protected:
    explicit MenuButton(QWidget* parent = nullptr);

    // The focus ring shows only while focus that came by Tab or Backtab stays here.
    bool showsFocusRing() const { return hasFocus() && m_keyboardFocus; }

    virtual void openMenu();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QMenu* m_menu = nullptr;
    bool m_keyboardFocus = false;
};

} // namespace tolvo
