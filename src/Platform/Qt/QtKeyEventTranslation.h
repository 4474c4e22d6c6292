#pragma once

#include "Platform/Desktop/KeyEvent.h"

#include <optional>

class QKeyEvent;

namespace tolvo {

// The key-down a Qt key press stands for, in AppKit terms, or none for a key the key-code table
// does not know (modifier and lock keys among them).
//
// - The key is found by physical position: nativeScanCode() is the X keycode (evdev + 8) both on
//   X11 and on Wayland, so the virtual key code does not depend on the keyboard layout.
// - Shift, Control, Alt and Super (Qt's Meta) become shift, control, option and command. Caps
//   Lock comes from the native X modifier state (LockMask), which Qt does not report otherwise.
//   The numeric-pad and function bits follow the physical key, as AppKit sets them.
// - The characters are those the key gives with only Shift considered. Keys whose characters
//   AppKit fixes (Return, Tab, Escape, arrows, function keys, the keypad...) use those. Any other
//   key takes the character of Qt's key(): that comes from the layout's keysym with Shift applied
//   but is blind to Control and Alt, unlike text(), which Control turns into control codes.
//   Letters are lower-cased unless Shift is held. Only when key() names no character is text()
//   used, and only when it holds no control character.
std::optional<KeyEvent> keyEventFrom(const QKeyEvent& event);

} // namespace tolvo
