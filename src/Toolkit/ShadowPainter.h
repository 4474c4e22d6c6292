#pragma once

#include "Toolkit/Shadow.h"

#include <QPainterPath>

class QPainter;

namespace tolvo {

// Paints blurred shape shadows from a process-wide cache: a shadow is rendered once per shape,
// blur, colour and device pixel ratio, and every later paint just draws the cached image, so
// hover changes and frequent repaints stay cheap. A rectangle with rounded (or any) corners is
// cached as a nine-patch: its four blurred corners with the straight sides between them cut
// short, the sides stretched when drawn, so rectangles of any length share one small image.
class ShadowPainter {
public:
    // Paints `shadow` of `shape` (in the painter's coordinates).
    static void paint(QPainter& painter, const QPainterPath& shape, const Shadow& shadow);

    // How many shadow images have been rendered (not drawn from the cache); for tests.
    static int renderCount();
    static void clearCache();
};

} // namespace tolvo
