#pragma once

#include "Models/HotkeyCombo.h"
#include "Toolkit/Binding.h"

#include <QAbstractButton>

#include <optional>

class QMenu;

namespace tolvo {

// A round chevron that opens the menu of ready-made shortcuts: one row per entry of
// HotkeyPreset::all, in that order, then "Clear Hotkey". A row writes its shortcut to the
// binding, also when it is the one already set; "Clear Hotkey" writes none, also when none is
// set.
class HotkeyPresetMenu final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HotkeyPresetMenu)

public:
    explicit HotkeyPresetMenu(Binding<std::optional<HotkeyCombo>> combo, QWidget* parent = nullptr);

    // The drop-down menu: the eight shortcuts, a separator, "Clear Hotkey".
    QMenu* menu() const { return m_menu; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void openMenu();

    Binding<std::optional<HotkeyCombo>> m_combo;
    QMenu* m_menu = nullptr;
    bool m_keyboardFocus = false;
};

} // namespace tolvo
