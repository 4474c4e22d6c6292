#include "Views/Cards/ConfigBinding.h"

#include "State/TolvoStore.h"

#include <utility>

namespace tolvo {

Binding<TolvoConfig> configBinding(std::shared_ptr<TolvoStore> store) {
    return Binding<TolvoConfig>(
        [store] { return store->config().get(); },
        [store](TolvoConfig config) { store->config().set(std::move(config)); });
}

} // namespace tolvo
