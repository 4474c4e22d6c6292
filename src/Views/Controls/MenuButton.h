#pragma once

#include "Views/Controls/FocusRingButton.h"

class QMenu;

namespace tolvo {

// A button that opens its drop-down menu below itself: on a click and on Return, Enter or Down.
// The menu wears the cards' colours; subclasses fill it, choose its font and paint the button.
class MenuButton : public FocusRingButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuButton)

public:
    QMenu* menu() const { return m_menu; }

    // Never squeezed below its ideal size.
    QSize minimumSizeHint() const override;

protected:
    explicit MenuButton(QWidget* parent = nullptr);

    // Pops the menu up just below the button's leading edge.
    virtual void openMenu();

    void keyPressEvent(QKeyEvent* event) override;

private:
    QMenu* m_menu = nullptr;
};

} // namespace tolvo
