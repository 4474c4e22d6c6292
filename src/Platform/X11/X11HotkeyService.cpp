#include "Platform/X11/X11HotkeyService.h"

#include "Platform/Desktop/KeyCodeTable.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/X11/X11ErrorTrap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace tolvo {

namespace {

unsigned int xModifiersFor(std::uint32_t carbonModifiers) {
    unsigned int result = 0;
    if (carbonModifiers & commandKey) {
        result |= Mod4Mask;
    }
    if (carbonModifiers & shiftKey) {
        result |= ShiftMask;
    }
    if (carbonModifiers & optionKey) {
        result |= Mod1Mask;
    }
    if (carbonModifiers & controlKey) {
        result |= ControlMask;
    }
    return result;
}

// The modifier bit the server's modifier map gives the Num Lock key, or 0 when it has none.
unsigned int numLockMask(Display* display) {
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    XModifierKeymap* map = XGetModifierMapping(display);
    if (map == nullptr) {
        return 0;
    }
    unsigned int mask = 0;
    for (int modifier = 0; modifier < 8 && numLock != 0; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            if (map->modifiermap[modifier * map->max_keypermod + k] == numLock) {
                mask = 1u << modifier;
            }
        }
    }
    XFreeModifiermap(map);
    return mask;
}

} // namespace

X11HotkeyService::X11HotkeyService(MainActor& actor, std::string displayName)
    : m_actor(actor)
    , m_connection(X11Connection::open(displayName)) {
    if (!m_connection) {
        return;
    }
    // Granted, a held key repeats as presses without releases, and every release is real.
    // Refused, a repeat reaches us as a release and a press with one time stamp.
    Bool supported = False;
    m_detectableAutoRepeat =
        XkbSetDetectableAutoRepeat(m_connection->display(), True, &supported) && supported;
    m_watch = m_actor.watchReadable(m_connection->fd(), [this] { drainEvents(); });
}

X11HotkeyService::~X11HotkeyService() {
    *m_alive = false;
    if (usable()) {
        for (const auto& [ref, hotKey] : m_hotKeys) {
            ungrab(hotKey);
        }
        XSync(m_connection->display(), False);
    }
    stopWatching();
}

EventHandlerRef X11HotkeyService::installEventHandler(EventHandlerProc handler, void* userData) {
    const std::uint64_t ref = m_nextRef++;
    m_handlers.emplace(ref, Handler{handler, userData});
    return EventHandlerRef{ref};
}

OSStatus X11HotkeyService::registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                               EventHotKeyID id, EventHotKeyRef* outRef) {
    if (!usable()) {
        return eventInternalErr;
    }
    Display* display = m_connection->display();
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(display, &minKeycode, &maxKeycode);
    const auto keycode = keyCode <= 0xFFFF
                             ? KeyCodeTable::xKeycodeFor(static_cast<std::uint16_t>(keyCode))
                             : std::nullopt;
    if (!keycode || *keycode < minKeycode || *keycode > maxKeycode) {
        return eventHotKeyInvalidErr;
    }

    const HotKey hotKey{id, *keycode, xModifiersFor(modifiers)};
    const unsigned long firstRequest = XNextRequest(display);
    grab(hotKey);
    XSync(display, False);
    std::vector<X11ErrorTrap::Error> errors = X11ErrorTrap::takeSince(display, firstRequest);
    scheduleDrain();
    if (!errors.empty() || m_connection->lost()) {
        // Some variants may have been granted before one was refused: give them back.
        const unsigned long ungrabRequest = XNextRequest(display);
        ungrab(hotKey);
        XSync(display, False);
        X11ErrorTrap::takeSince(display, ungrabRequest);
        const bool refused = !errors.empty() && errors.front().errorCode == BadAccess;
        return refused ? eventHotKeyExistsErr : eventInternalErr;
    }

    const std::uint64_t ref = m_nextRef++;
    m_hotKeys.emplace(ref, hotKey);
    if (outRef != nullptr) {
        *outRef = EventHotKeyRef{ref};
    }
    return noErr;
}

OSStatus X11HotkeyService::getEventHotKeyID(const HotKeyPressedEvent& event, EventHotKeyID* outId) {
    const auto found = m_hotKeys.find(event.token);
    if (found == m_hotKeys.end() || outId == nullptr) {
        return eventInternalErr;
    }
    *outId = found->second.id;
    return noErr;
}

OSStatus X11HotkeyService::unregisterEventHotKey(EventHotKeyRef ref) {
    const auto found = m_hotKeys.find(static_cast<std::uint64_t>(ref));
    if (found == m_hotKeys.end()) {
        return eventHotKeyInvalidErr;
    }
    if (usable()) {
        const unsigned long firstRequest = XNextRequest(m_connection->display());
        ungrab(found->second);
        XSync(m_connection->display(), False);
        X11ErrorTrap::takeSince(m_connection->display(), firstRequest);
        scheduleDrain();
    }
    m_keysDown.erase(found->second.keycode);
    m_hotKeys.erase(found);
    return noErr;
}

OSStatus X11HotkeyService::removeEventHandler(EventHandlerRef ref) {
    return m_handlers.erase(static_cast<std::uint64_t>(ref)) > 0 ? noErr : eventInternalErr;
}

bool X11HotkeyService::usable() const {
    return m_connection && !m_connection->lost();
}

std::vector<unsigned int> X11HotkeyService::lockVariants() const {
    const unsigned int numLock = numLockMask(m_connection->display());
    std::vector<unsigned int> variants{0, LockMask};
    if (numLock != 0 && numLock != LockMask) {
        variants.push_back(numLock);
        variants.push_back(numLock | LockMask);
    }
    return variants;
}

void X11HotkeyService::grab(const HotKey& hotKey) {
    Display* display = m_connection->display();
    for (const unsigned int variant : lockVariants()) {
        XGrabKey(display, static_cast<int>(hotKey.keycode), hotKey.modifiers | variant,
                 XDefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
    }
}

void X11HotkeyService::ungrab(const HotKey& hotKey) {
    Display* display = m_connection->display();
    for (const unsigned int variant : lockVariants()) {
        XUngrabKey(display, static_cast<int>(hotKey.keycode), hotKey.modifiers | variant,
                   XDefaultRootWindow(display));
    }
}

void X11HotkeyService::scheduleDrain() {
    // XSync may have read events into Xlib's queue, where the descriptor no longer shows them.
    if (m_drainPosted) {
        return;
    }
    m_drainPosted = true;
    m_actor.post([this, alive = m_alive] {
        if (*alive) {
            m_drainPosted = false;
            drainEvents();
        }
    });
}

void X11HotkeyService::drainEvents() {
    if (!usable()) {
        stopWatching();
        return;
    }
    Display* display = m_connection->display();
    while (!m_connection->lost() && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case KeyPress:
            onKeyPress(event.xkey.keycode, event.xkey.state);
            break;
        case KeyRelease:
            // Only where repeats are not detectable is a release followed at once by a press of
            // the same key with the same time stamp taken for one: then drop both. Otherwise two
            // real presses in one millisecond would lose the second.
            if (!m_detectableAutoRepeat && XPending(display) > 0) {
                XEvent next;
                XPeekEvent(display, &next);
                if (next.type == KeyPress && next.xkey.keycode == event.xkey.keycode &&
                    next.xkey.time == event.xkey.time) {
                    XNextEvent(display, &next);
                    break;
                }
            }
            m_keysDown.erase(event.xkey.keycode);
            break;
        case MappingNotify:
            XRefreshKeyboardMapping(&event.xmapping);
            break;
        default:
            break;
        }
        // A handler may have destroyed this service.
        if (!*m_alive) {
            return;
        }
    }
    if (m_connection->lost()) {
        stopWatching();
    }
}

void X11HotkeyService::onKeyPress(unsigned int keycode, unsigned int state) {
    if (!m_keysDown.insert(keycode).second) {
        return; // an autorepeat of a key already down
    }
    const unsigned int modifiers = state & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask);
    for (const auto& [ref, hotKey] : m_hotKeys) {
        if (hotKey.keycode != keycode || hotKey.modifiers != modifiers) {
            continue;
        }
        const HotKeyPressedEvent pressed{ref};
        // Handlers may install or remove handlers while being called.
        const std::map<std::uint64_t, Handler> handlers = m_handlers;
        const std::shared_ptr<bool> alive = m_alive;
        for (const auto& [handlerRef, handler] : handlers) {
            if (!*alive) {
                return;
            }
            handler.proc(nullptr, &pressed, handler.userData);
        }
        return;
    }
}

void X11HotkeyService::stopWatching() {
    if (m_watch) {
        m_actor.unwatch(*m_watch);
        m_watch.reset();
    }
}

} // namespace tolvo
