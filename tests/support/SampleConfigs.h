#pragma once

#include "Models/TolvoConfig.h"

namespace tolvo {

// A configuration that differs from the default in every field, the shortcut included.
TolvoConfig everyFieldSetConfig();

} // namespace tolvo
