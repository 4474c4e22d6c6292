#pragma once

#include "Platform/Tasks/DispatchQueue.h"

#include <memory>
#include <string>

namespace tolvo {

class AccessibilityTrust;
class HotkeyManager;
class MainActor;
class MouseEventServices;
class MouseLocation;
class PresetStore;
class SoundLibrary;
class Workspace;

// What the store is built from: the application passes the real ports, tests their fakes.
// Everything held by reference must outlive the store, and the main actor and the shortcut
// manager must outlive every callback the store leaves with them. A click loop still running
// holds the store until the loop ends, or until the main actor drops the loop's pending sleep;
// stop() the store before taking the ports down.
struct TolvoStoreDependencies {
    MainActor& mainActor;
    PresetStore& presetStore;
    // The shortcut manager; the application passes the process-wide one.
    HotkeyManager& hotkey;
    // The queue clicks are posted on, the application's "tolvo.engine". The store owns it, so
    // releasing the store waits for the clicks already handed to it.
    std::unique_ptr<DispatchQueue> engineQueue;
    // Used from the engine queue's thread only.
    MouseEventServices& mouseEvents;
    MouseLocation& mouseLocation;
    AccessibilityTrust& accessibilityTrust;
    Workspace& workspace;
    // The page that explains how to grant the permission to post input.
    std::string accessibilitySettingsUrl;
    SoundLibrary& sounds;
};

} // namespace tolvo
