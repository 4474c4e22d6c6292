#pragma once

#include <QtGlobal>

// Corner radii in points; every rounded rectangle of the window draws them as continuous corners.
namespace tolvo::Radius {

inline constexpr qreal field = 10;
inline constexpr qreal card = 16;
inline constexpr qreal button = 12;

} // namespace tolvo::Radius
