#include "FakeHotkeyService.h"

namespace tolvo {

EventHandlerRef FakeHotkeyService::installEventHandler(EventHandlerProc handler, void* userData) {
    const std::uint64_t ref = m_nextRef++;
    handlers[ref] = Handler{handler, userData};
    calls.push_back("install " + std::to_string(ref));
    return EventHandlerRef{ref};
}

OSStatus FakeHotkeyService::registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                EventHotKeyID id, EventHotKeyRef* outRef) {
    const Registration registration{keyCode, modifiers, id};
    requested.push_back(registration);
    if (refuseWith != noErr) {
        calls.push_back("register refused " + std::to_string(refuseWith));
        return refuseWith;
    }
    const std::uint64_t ref = m_nextRef++;
    hotKeys[ref] = registration;
    calls.push_back("register " + std::to_string(ref));
    *outRef = EventHotKeyRef{ref};
    return noErr;
}

OSStatus FakeHotkeyService::getEventHotKeyID(const HotKeyPressedEvent& event,
                                             EventHotKeyID* outId) {
    const auto found = m_pressIds.find(event.token);
    if (found == m_pressIds.end()) {
        return -1;
    }
    *outId = found->second;
    return noErr;
}

OSStatus FakeHotkeyService::unregisterEventHotKey(EventHotKeyRef ref) {
    const auto value = static_cast<std::uint64_t>(ref);
    calls.push_back("unregister " + std::to_string(value));
    return hotKeys.erase(value) == 1 ? noErr : -1;
}

OSStatus FakeHotkeyService::removeEventHandler(EventHandlerRef ref) {
    const auto value = static_cast<std::uint64_t>(ref);
    calls.push_back("remove " + std::to_string(value));
    return handlers.erase(value) == 1 ? noErr : -1;
}

std::vector<OSStatus> FakeHotkeyService::press(std::optional<EventHotKeyID> id) {
    const HotKeyPressedEvent event{m_nextToken++};
    if (id) {
        m_pressIds[event.token] = *id;
    }
    // A handler may change the installed set; deliver to those installed at the press.
    const std::map<std::uint64_t, Handler> current = handlers;
    std::vector<OSStatus> statuses;
    for (const auto& [ref, handler] : current) {
        statuses.push_back(handler.proc(nullptr, &event, handler.userData));
    }
    return statuses;
}

} // namespace tolvo
