#include "Services/HotkeyManager.h"

#include "Models/HotkeyCombo.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Tasks/MainActor.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tolvo {

namespace {

constexpr std::uint32_t fourCharCode(const char (&code)[5]) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

// Marks the hot keys this program registers, so the handler ignores anyone else's.
constexpr std::uint32_t hotKeySignature = fourCharCode("Tolv");
constexpr std::uint32_t hotKeyNumber = 1;

HotkeyManager*& sharedInstance() {
    static HotkeyManager* instance = nullptr;
    return instance;
}

} // namespace

HotkeyManager::HotkeyManager(HotkeyService& service, MainActor& mainActor, Log& log)
    : m_service(service)
    , m_mainActor(mainActor)
    , m_log(log) {}

HotkeyManager::~HotkeyManager() {
    unregister();
}

HotkeyManager& HotkeyManager::createShared(HotkeyService& service, MainActor& mainActor, Log& log) {
    HotkeyManager*& instance = sharedInstance();
    if (instance != nullptr) {
        throw std::logic_error("HotkeyManager::createShared called twice");
    }
    // Deliberately never deleted: the shortcut has no shut-down step, and destroying it at exit
    // would reach ports that are already gone.
    instance = new HotkeyManager(service, mainActor, log);
    return *instance;
}

HotkeyManager& HotkeyManager::shared() {
    HotkeyManager* instance = sharedInstance();
    if (instance == nullptr) {
        throw std::logic_error("HotkeyManager::shared used before createShared");
    }
    return *instance;
}

void HotkeyManager::registerHotkey(const HotkeyCombo& combo, Callback onFire) {
    // Passing through the empty state first keeps at most one handler and one hot key.
    unregister();
    *m_callback = std::move(onFire);
    m_handlerRef = m_service.installEventHandler(&HotkeyManager::handleHotKeyEvent, this);

    EventHotKeyRef ref{};
    const OSStatus status = m_service.registerEventHotKey(
        combo.keyCode, combo.carbonModifiers(), EventHotKeyID{hotKeySignature, hotKeyNumber}, &ref);
    if (status == noErr) {
        m_hotKeyRef = ref;
        return;
    }
    // The handler and the action stay; the next register or unregister removes them.
    m_log.write("HotkeyManager: RegisterEventHotKey failed with status " + std::to_string(status));
}

void HotkeyManager::unregister() {
    if (m_hotKeyRef) {
        m_service.unregisterEventHotKey(*m_hotKeyRef);
        m_hotKeyRef.reset();
    }
    if (m_handlerRef) {
        m_service.removeEventHandler(*m_handlerRef);
        m_handlerRef.reset();
    }
    *m_callback = nullptr;
}

OSStatus HotkeyManager::handleHotKeyEvent(EventHandlerCall* /*call*/,
                                          const HotKeyPressedEvent* event, void* userData) {
    if (userData == nullptr || event == nullptr) {
        return noErr;
    }
    auto* manager = static_cast<HotkeyManager*>(userData);

    // An ID that cannot be read stays (0, 0), which is no one's signature.
    EventHotKeyID id{0, 0};
    manager->m_service.getEventHotKeyID(*event, &id);
    if (id.signature == hotKeySignature) {
        // The action is looked up when the job runs, not now.
        manager->m_mainActor.post([weak = std::weak_ptr<Callback>(manager->m_callback)] {
            const std::shared_ptr<Callback> slot = weak.lock();
            if (!slot || !*slot) {
                return;
            }
            // A copy, so an action that registers anew does not destroy itself while running.
            const Callback action = *slot;
            action();
        });
    }
    // Handled in every case, a hot key of another signature too.
    return noErr;
}

} // namespace tolvo
