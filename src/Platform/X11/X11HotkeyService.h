#pragma once

#include "Platform/Desktop/HotkeyService.h"
#include "Platform/Tasks/MainActor.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolvo {

class X11Connection;

// System-wide hot keys as passive key grabs on the root window, on a connection of the main
// thread whose descriptor the main actor watches; handlers run on the main thread.
//
// - The macOS virtual key code is mapped to the X keycode by physical key (the key-code table)
//   and the modifier mask to X modifiers: command Mod4 (Super), option Mod1 (Alt), control
//   Control, shift Shift.
// - The key is grabbed for every Caps Lock / Num Lock combination, so those locks do not stop
//   the hot key; the Num Lock modifier is read from the server's modifier map.
// - A grab the server refuses (another client holds that combination) registers nothing and
//   answers eventHotKeyExistsErr; a key with no X keycode answers eventHotKeyInvalidErr.
// - One physical press is one event: key autorepeat is made detectable and the repeats of a key
//   already down are dropped. A server that refuses detectable autorepeat sends each repeat as
//   a release and a press with one time stamp; only there are such pairs dropped.
class X11HotkeyService final : public HotkeyService {
public:
    // Statuses with the values of the event manager the callers were written against.
    static constexpr OSStatus eventInternalErr = -9868;
    static constexpr OSStatus eventHotKeyExistsErr = -9878;
    static constexpr OSStatus eventHotKeyInvalidErr = -9879;

    // An empty name means $DISPLAY. Without a server every registration fails.
    explicit X11HotkeyService(MainActor& actor, std::string displayName = {});
    ~X11HotkeyService() override;
    X11HotkeyService(const X11HotkeyService&) = delete;
    X11HotkeyService& operator=(const X11HotkeyService&) = delete;

    EventHandlerRef installEventHandler(EventHandlerProc handler, void* userData) override;
    OSStatus registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers, EventHotKeyID id,
                                 EventHotKeyRef* outRef) override;
    OSStatus getEventHotKeyID(const HotKeyPressedEvent& event, EventHotKeyID* outId) override;
    OSStatus unregisterEventHotKey(EventHotKeyRef ref) override;
    OSStatus removeEventHandler(EventHandlerRef ref) override;

private:
    struct Handler {
        EventHandlerProc proc;
        void* userData;
    };
    struct HotKey {
        EventHotKeyID id;
        unsigned int keycode;
        unsigned int modifiers;
    };

    bool usable() const;
    std::vector<unsigned int> lockVariants() const;
    void grab(const HotKey& hotKey);
    void ungrab(const HotKey& hotKey);
    void scheduleDrain();
    void drainEvents();
    void onKeyPress(unsigned int keycode, unsigned int state);
    void stopWatching();

    MainActor& m_actor;
    std::unique_ptr<X11Connection> m_connection;
    std::optional<MainActor::WatchId> m_watch;
    bool m_detectableAutoRepeat = false;
    bool m_drainPosted = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::uint64_t m_nextRef = 1;
    std::map<std::uint64_t, Handler> m_handlers;
    std::map<std::uint64_t, HotKey> m_hotKeys;
    std::set<unsigned int> m_keysDown;
};

} // namespace tolvo
