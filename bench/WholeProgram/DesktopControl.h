#pragma once

#include "Models/HotkeyCombo.h"

#include <string>

typedef struct _XDisplay Display;

namespace tolvo {

// What the benchmark does on the screen as a user would: move the pointer, press a global
// shortcut on the keyboard (through XTest), and map or unmap a program's window.
class DesktopControl {
public:
    // Throws std::runtime_error when the display cannot be opened or has no XTEST.
    explicit DesktopControl(const std::string& displayName);
    ~DesktopControl();
    DesktopControl(const DesktopControl&) = delete;
    DesktopControl& operator=(const DesktopControl&) = delete;

    void warpPointer(int x, int y);
    // Holds the combination's modifiers, taps its key, lets go; returns once the server has it.
    // Throws std::runtime_error for a key this keyboard does not have.
    void pressShortcut(const HotkeyCombo& combo);
    void raiseWindow(unsigned long window);
    void unmapWindow(unsigned long window);
    void mapWindow(unsigned long window);

private:
    Display* m_display = nullptr;
};

} // namespace tolvo
