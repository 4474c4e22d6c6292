#include "Theme/Color.h"

#include <algorithm>

namespace tolvo {

namespace {

QColor rgb(double red, double green, double blue) {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green),
                            static_cast<float>(blue), 1.0F);
}

} // namespace

// Function-local statics: built once on first use, thread-safe by the language.
#define TOLVO_COLOR(name, value)                                                                   \
    const QColor& Color::name() {                                                                  \
        static const QColor color = value;                                                         \
        return color;                                                                              \
    }

TOLVO_COLOR(appBackground, rgb(0.039, 0.063, 0.122))
TOLVO_COLOR(appBackgroundTop, rgb(0.047, 0.078, 0.149))
TOLVO_COLOR(appBackgroundBot, rgb(0.027, 0.047, 0.098))
TOLVO_COLOR(cardFill, rgb(0.067, 0.098, 0.176))
TOLVO_COLOR(cardFillHover, rgb(0.082, 0.118, 0.212))
TOLVO_COLOR(cardStroke, opacity(white(), 0.06))
TOLVO_COLOR(cardStrokeStrong, opacity(white(), 0.1))
TOLVO_COLOR(textPrimary, white())
TOLVO_COLOR(textSecondary, rgb(0.64, 0.69, 0.78))
TOLVO_COLOR(textMuted, rgb(0.46, 0.5, 0.6))
TOLVO_COLOR(accentBlue, rgb(0.33, 0.55, 1.0))
TOLVO_COLOR(accentBlueDeep, rgb(0.19, 0.42, 0.97))
TOLVO_COLOR(accentBlueSoft, opacity(accentBlue(), 0.16))
TOLVO_COLOR(accentBlueBorder, opacity(accentBlue(), 0.35))
TOLVO_COLOR(statusRunning, rgb(0.27, 0.85, 0.51))
TOLVO_COLOR(statusIdle, rgb(0.45, 0.6, 0.9))
TOLVO_COLOR(statusDelayed, rgb(0.98, 0.74, 0.22))
TOLVO_COLOR(statusCompleted, rgb(0.27, 0.85, 0.51))
TOLVO_COLOR(statusError, rgb(0.98, 0.37, 0.37))
TOLVO_COLOR(statusPaused, rgb(0.75, 0.55, 0.95))
TOLVO_COLOR(statusArming, rgb(0.55, 0.78, 1.0))
TOLVO_COLOR(fieldFill, rgb(0.051, 0.075, 0.141))
TOLVO_COLOR(fieldStroke, opacity(white(), 0.09))
TOLVO_COLOR(fieldStrokeFocus, opacity(accentBlue(), 0.6))
TOLVO_COLOR(white, rgb(1, 1, 1))
TOLVO_COLOR(black, rgb(0, 0, 0))
TOLVO_COLOR(clear, QColor::fromRgbF(0, 0, 0, 0))

#undef TOLVO_COLOR

QColor Color::opacity(const QColor& color, double opacity) {
    QColor result = color;
    result.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return result;
}

QColor Color::mix(const QColor& from, const QColor& to, double t) {
    const auto lerp = [t](float a, float b) {
        return static_cast<float>(a + (b - a) * std::clamp(t, 0.0, 1.0));
    };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

} // namespace tolvo
