#pragma once

#include <QColor>

namespace tolvo {

// The window's dark palette. Every entry is built once, on first use (thread-safe), and shared
// by every view that reads it; only per-use opacity variants are made while drawing.
class Color {
public:
    static const QColor& appBackground();
    static const QColor& appBackgroundTop();
    static const QColor& appBackgroundBot();
    static const QColor& cardFill();
    static const QColor& cardFillHover();
    static const QColor& cardStroke();
    static const QColor& cardStrokeStrong();
    static const QColor& textPrimary();
    static const QColor& textSecondary();
    static const QColor& textMuted();
    static const QColor& accentBlue();
    static const QColor& accentBlueDeep();
    static const QColor& accentBlueSoft();
    static const QColor& accentBlueBorder();
    static const QColor& statusRunning();
    static const QColor& statusIdle();
    static const QColor& statusDelayed();
    static const QColor& statusCompleted();
    static const QColor& statusError();
    static const QColor& statusPaused();
    static const QColor& statusArming();
    static const QColor& fieldFill();
    static const QColor& fieldStroke();
    static const QColor& fieldStrokeFocus();

    // The toolkit's named colours: opaque white and black, fully transparent clear.
    static const QColor& white();
    static const QColor& black();
    static const QColor& clear();

    // `color` with its opacity multiplied by `opacity` (0 to 1).
    static QColor opacity(const QColor& color, double opacity);
    // Linear blend of the components and opacity, `t` 0 giving `from` and 1 giving `to`; what
    // animated colour changes interpolate with.
    static QColor mix(const QColor& from, const QColor& to, double t);
};

} // namespace tolvo
