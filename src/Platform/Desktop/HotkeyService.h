#pragma once

#include <cstdint>

namespace tolvo {

// The system-wide hot-key service, in the shape of an event manager: one handler receives every
// hot-key press of the application and asks the event which hot key it was.

using OSStatus = std::int32_t;
inline constexpr OSStatus noErr = 0;

// The bits of the modifier mask a hot key is registered with.
inline constexpr std::uint32_t commandKey = 256;
inline constexpr std::uint32_t shiftKey = 512;
inline constexpr std::uint32_t optionKey = 2048;
inline constexpr std::uint32_t controlKey = 4096;

struct EventHotKeyID {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;

    friend bool operator==(const EventHotKeyID&, const EventHotKeyID&) = default;
};

// Opaque references the service hands out; zero is never a valid one.
enum class EventHotKeyRef : std::uint64_t {};
enum class EventHandlerRef : std::uint64_t {};

// One hot-key press as the service delivers it. `token` is the service's own.
struct HotKeyPressedEvent {
    std::uint64_t token = 0;
};

struct EventHandlerCall;

// The handler is called on the main thread for each hot-key press.
using EventHandlerProc = OSStatus (*)(EventHandlerCall* call, const HotKeyPressedEvent* event,
                                      void* userData);

class HotkeyService {
public:
    virtual ~HotkeyService() = default;

    // Installs a handler for hot-key presses; `userData` is passed back to it untouched.
    virtual EventHandlerRef installEventHandler(EventHandlerProc handler, void* userData) = 0;
    // Registers a key code (macOS virtual key code) with a modifier mask of the bits above.
    // noErr and a reference on success; any other status means nothing was registered.
    virtual OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                         EventHotKeyID id, EventHotKeyRef* outRef) = 0;
    // The ID of the pressed hot key, written to `outId`; left untouched when it cannot be read.
    virtual OSStatus getEventHotKeyID(const HotKeyPressedEvent& event, EventHotKeyID* outId) = 0;
    virtual OSStatus unregisterEventHotKey(EventHotKeyRef ref) = 0;
    virtual OSStatus removeEventHandler(EventHandlerRef ref) = 0;
};

} // namespace tolvo
