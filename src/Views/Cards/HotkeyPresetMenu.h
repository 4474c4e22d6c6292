#pragma once

#include "Models/HotkeyCombo.h"
#include "Toolkit/Binding.h"
#include "Views/Controls/MenuButton.h"

#include <optional>

namespace tolvo {

// A round chevron that opens the menu of ready-made shortcuts: one row per entry of
// HotkeyPreset::all, in that order, a separator, then "Clear Hotkey". A row writes its shortcut to
// the binding, also when it is the one already set; "Clear Hotkey" writes none, also when none is
// set.
class HotkeyPresetMenu final : public MenuButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HotkeyPresetMenu)

public:
    explicit HotkeyPresetMenu(Binding<std::optional<HotkeyCombo>> combo, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Binding<std::optional<HotkeyCombo>> m_combo;
};

} // namespace tolvo
