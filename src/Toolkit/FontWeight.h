#pragma once

namespace tolvo {

// The text weights the views use.
enum class FontWeight { regular, medium, semibold, bold };

} // namespace tolvo
