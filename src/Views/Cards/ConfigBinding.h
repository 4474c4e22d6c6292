#pragma once

#include "Models/TolvoConfig.h"
#include "Toolkit/Binding.h"

#include <memory>

namespace tolvo {

class TolvoStore;

// A two-way binding to the store's whole configuration: reading gives the published record,
// writing assigns it back, one publication per write. The cards take their per-field bindings
// from it with `.field(&TolvoConfig::member)`. The binding keeps the store alive.
Binding<TolvoConfig> configBinding(std::shared_ptr<TolvoStore> store);

} // namespace tolvo
