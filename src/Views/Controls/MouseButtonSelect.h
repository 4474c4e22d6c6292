#pragma once

#include "Models/MouseButton.h"
#include "Toolkit/Binding.h"

#include <QAbstractButton>

class QMenu;

namespace tolvo {

// A field showing the chosen mouse button that opens a menu of the three buttons; a choice
// writes that button to the binding, also when it is the one already chosen.
class MouseButtonSelect final : public QAbstractButton {
    Q_OBJECT
public:
    explicit MouseButtonSelect(Binding<MouseButton> selection, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MouseButtonSelect)

    // The symbol shown for each button.
    static QString icon(MouseButton button);

    // The drop-down menu, one row per button in the order left, right, middle.
    QMenu* menu() const { return m_menu; }
    // Redraws from the binding.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void openMenu();

    Binding<MouseButton> m_selection;
    QMenu* m_menu = nullptr;
    bool m_keyboardFocus = false;
};

} // namespace tolvo
