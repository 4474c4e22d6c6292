#pragma once

#include "Platform/Desktop/HotkeyService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tolvo {

class Log;
class MainActor;
struct HotkeyCombo;

// Keeps at most one system-wide hot key and one event handler, and runs the registered action on
// the main actor when the hot key is pressed. Main thread only.
//
// The process has one instance, shared(). The application makes it once at start-up with
// createShared(), handing it the real ports; it then lives as long as the process and is never
// destroyed, so it never outlives the ports it was given. Tests construct their own instances
// with fakes instead.
class HotkeyManager final {
public:
    using Callback = std::function<void()>;

    HotkeyManager(HotkeyService& service, MainActor& mainActor, Log& log);
    // Removes the hot key and the handler.
    ~HotkeyManager();

    HotkeyManager(const HotkeyManager&) = delete;
    HotkeyManager& operator=(const HotkeyManager&) = delete;

    // Makes the process-wide instance; call once, before the first shared(). The ports must live
    // as long as the process. Throws std::logic_error when called a second time.
    static HotkeyManager& createShared(HotkeyService& service, MainActor& mainActor, Log& log);
    // The process-wide instance. Throws std::logic_error before createShared().
    static HotkeyManager& shared();

    // Replaces whatever is registered with `combo`, whose press runs `onFire` on the main actor.
    // A refused registration is only logged: the shortcut then does nothing.
    void registerHotkey(const HotkeyCombo& combo, Callback onFire);
    // Removes whatever is registered.
    void unregister();

private:
    static OSStatus handleHotKeyEvent(EventHandlerCall* call, const HotKeyPressedEvent* event,
                                      void* userData);

    HotkeyService& m_service;
    MainActor& m_mainActor;
    Log& m_log;
    std::optional<EventHotKeyRef> m_hotKeyRef;
    std::optional<EventHandlerRef> m_handlerRef;
    // Shared with the main-actor jobs a press posts, which hold it weakly: a job that runs after
    // unregister() finds no action, and one that runs after the manager is gone finds nothing.
    std::shared_ptr<Callback> m_callback = std::make_shared<Callback>();
};

} // namespace tolvo
