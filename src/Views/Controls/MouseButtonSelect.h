#pragma once

#include "Models/MouseButton.h"
#include "Toolkit/Binding.h"
#include "Views/Controls/MenuButton.h"

#include <optional>

namespace tolvo {

// A field showing the chosen mouse button that opens a menu of the three buttons (left, right,
// middle); a choice writes that button to the binding, also when it is the one already chosen.
class MouseButtonSelect final : public MenuButton {
    Q_OBJECT
public:
    explicit MouseButtonSelect(Binding<MouseButton> selection, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(MouseButtonSelect)

    // The symbol shown for each button.
    static QString icon(MouseButton button);

    // Shows the value of the binding; repaints only when it changed.
    void refresh();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The menu is at least as wide as the field.
    void openMenu() override;

private:
    Binding<MouseButton> m_selection;
    // The choice last shown; none before the first refresh.
    std::optional<MouseButton> m_shown;
};

} // namespace tolvo
