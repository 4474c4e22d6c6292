#pragma once

#include "Platform/Desktop/HotkeyService.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolvo {

// A hot-key service without a keyboard. It records every call in order in `calls` ("install 1",
// "register 2", "register refused -9878", "unregister 2", "remove 1": references count up from
// 1 across handlers and hot keys), can refuse registrations, and delivers presses on demand.
class FakeHotkeyService final : public HotkeyService {
public:
    struct Handler {
        EventHandlerProc proc = nullptr;
        void* userData = nullptr;
    };
    struct Registration {
        std::uint32_t keyCode = 0;
        std::uint32_t modifiers = 0;
        EventHotKeyID id;
    };

    EventHandlerRef installEventHandler(EventHandlerProc handler, void* userData) override;
    OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers, EventHotKeyID id,
                                 EventHotKeyRef* outRef) override;
    OSStatus getEventHotKeyID(const HotKeyPressedEvent& event, EventHotKeyID* outId) override;
    OSStatus unregisterEventHotKey(EventHotKeyRef ref) override;
    OSStatus removeEventHandler(EventHandlerRef ref) override;

    // Delivers a press carrying `id` to every installed handler, as the service would on the main
    // thread; none delivers a press whose ID cannot be read. Returns the handlers' statuses.
    std::vector<OSStatus> press(std::optional<EventHotKeyID> id);

    // While not noErr, registrations answer this status and register nothing.
    OSStatus refuseWith = noErr;

    std::vector<std::string> calls;
    // Every registration asked for, refused ones too, in order.
    std::vector<Registration> requested;
    // What is installed and registered now, by reference.
    std::map<std::uint64_t, Handler> handlers;
    std::map<std::uint64_t, Registration> hotKeys;

private:
    std::uint64_t m_nextRef = 1;
    std::uint64_t m_nextToken = 1;
    std::map<std::uint64_t, EventHotKeyID> m_pressIds;
};

} // namespace tolvo
