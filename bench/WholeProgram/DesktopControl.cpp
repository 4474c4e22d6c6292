#include "DesktopControl.h"

#include "Platform/Desktop/HotkeyService.h"
#include "Platform/Desktop/KeyCodeTable.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <vector>

namespace tolvo {

DesktopControl::DesktopControl(const std::string& displayName) {
    m_display = XOpenDisplay(displayName.c_str());
    if (m_display == nullptr)
        throw std::runtime_error("cannot open display " + displayName);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
}

DesktopControl::~DesktopControl() {
    XCloseDisplay(m_display);
}

void DesktopControl::warpPointer(int x, int y) {
    XWarpPointer(m_display, None, DefaultRootWindow(m_display), 0, 0, 0, 0, x, y);
    XSync(m_display, False);
}

void DesktopControl::pressShortcut(const HotkeyCombo& combo) {
    const auto key = KeyCodeTable::xKeycodeFor(static_cast<std::uint16_t>(combo.keyCode));
    if (!key)
        throw std::runtime_error("the shortcut's key has no X key code");
    const std::uint32_t mask = combo.carbonModifiers();
    std::vector<unsigned int> modifiers;
    const auto hold = [&](std::uint32_t bit, KeySym keysym) {
        if (mask & bit)
            modifiers.push_back(XKeysymToKeycode(m_display, keysym));
    };
    hold(controlKey, XK_Control_L);
    hold(optionKey, XK_Alt_L);
    hold(shiftKey, XK_Shift_L);
    hold(commandKey, XK_Super_L);
    for (const unsigned int modifier : modifiers)
        XTestFakeKeyEvent(m_display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(m_display, *key, True, CurrentTime);
    XTestFakeKeyEvent(m_display, *key, False, CurrentTime);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
        XTestFakeKeyEvent(m_display, *modifier, False, CurrentTime);
    XSync(m_display, False);
}

void DesktopControl::raiseWindow(unsigned long window) {
    XRaiseWindow(m_display, window);
    XSync(m_display, False);
}

void DesktopControl::unmapWindow(unsigned long window) {
    XUnmapWindow(m_display, window);
    XSync(m_display, False);
}

void DesktopControl::mapWindow(unsigned long window) {
    XMapWindow(m_display, window);
    XSync(m_display, False);
}

} // namespace tolvo
