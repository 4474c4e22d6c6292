#pragma once

#include "Toolkit/Animation.h"

class QWidget;

namespace tolvo {

// Fades a child widget in as it appears and out as it goes. The opacity effect exists only
// while the fade runs, so a widget at rest costs nothing extra to paint. A fade started while
// another runs on the same widget takes over from the current opacity.
class OpacityTransition {
public:
    // Shows the widget and fades it from its current opacity (0 when it was hidden) to 1.
    static void show(QWidget* widget, const Animation& animation);
    // Fades the widget to 0 and hides it at the end.
    static void hide(QWidget* widget, const Animation& animation);
    // Shows or hides without animation, ending any fade.
    static void setVisible(QWidget* widget, bool visible);
};

} // namespace tolvo
