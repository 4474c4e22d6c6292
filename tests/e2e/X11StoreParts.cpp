#include "X11StoreParts.h"

#include "Platform/Tasks/SerialQueue.h"
#include "State/TolvoStore.h"

namespace tolvo {

X11StoreParts::X11StoreParts(const std::string& display)
    : hotkeyService(actor, display)
    , mouseEvents(display)
    , mouseLocation(display)
    , trust(display) {}

std::shared_ptr<TolvoStore> X11StoreParts::makeStore() {
    return TolvoStore::create({
        .mainActor = actor,
        .presetStore = presetStore,
        .hotkey = hotkey,
        .engineQueue = std::make_unique<SerialQueue>("tolvo.engine"),
        .mouseEvents = mouseEvents,
        .mouseLocation = mouseLocation,
        .accessibilityTrust = trust,
        .workspace = workspace,
        .accessibilitySettingsUrl = "file:///synthetic-input.html",
        .sounds = sounds,
    });
}

} // namespace tolvo
