#pragma once

#include <QtGlobal>

// The five gaps of the window, in points.
namespace tolvo::Spacing {

inline constexpr qreal xs = 6;
inline constexpr qreal sm = 10;
inline constexpr qreal md = 16;
inline constexpr qreal lg = 22;
inline constexpr qreal xl = 28;

} // namespace tolvo::Spacing
