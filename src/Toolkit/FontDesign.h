#pragma once

namespace tolvo {

// `rounded` is asked for by a few numeric texts; Inter has no rounded cut, so it falls back to
// the standard design.
enum class FontDesign { standard, rounded };

} // namespace tolvo
