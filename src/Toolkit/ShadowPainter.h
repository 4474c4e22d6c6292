#pragma once

#include "Toolkit/Shadow.h"

#include <QPainterPath>

class QPainter;

namespace tolvo {

// Paints blurred shape shadows from a process-wide cache: a shadow is rendered once per shape,
// size, blur, colour and device pixel ratio, and every later paint just draws the cached image,
// so hover changes and frequent repaints stay cheap.
class ShadowPainter {
public:
    // Paints `shadow` of `shape` (in the painter's coordinates).
    static void paint(QPainter& painter, const QPainterPath& shape, const Shadow& shadow);

    // How many shadow images have been rendered (not drawn from the cache); for tests.
    static int renderCount();
    static void clearCache();
};

} // namespace tolvo
