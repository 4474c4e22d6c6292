#pragma once

class QAbstractButton;

namespace tolvo {

// Presents a checkable button to assistive technology as a radio button (one choice of
// several, announced with its checked state), which Qt does only for its own radio buttons.
void presentAsRadioButton(QAbstractButton* button);

} // namespace tolvo
