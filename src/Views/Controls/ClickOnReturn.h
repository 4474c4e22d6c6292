#pragma once

class QAbstractButton;
class QKeyEvent;

namespace tolvo {

// Return and Enter press `button` as Space does, once per press (a held key does not repeat
// the click). Returns whether the key was taken; a button's keyPressEvent hands the others on.
bool clickOnReturn(QAbstractButton& button, const QKeyEvent& event);

} // namespace tolvo
