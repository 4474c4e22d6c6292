#pragma once

#include "InMemoryUserDefaults.h"
#include "Platform/Qt/QtMainActor.h"
#include "Platform/Qt/QtSoundLibrary.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11HotkeyService.h"
#include "Platform/X11/X11MouseEventServices.h"
#include "Platform/X11/X11MouseLocation.h"
#include "RecordingLog.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"

#include <memory>
#include <string>

namespace tolvo {

class TolvoStore;

// The real Qt loop and X11 layer a store runs over on the test X server, built in the order they
// lean on one another and let go of in reverse. Settings stay in memory; opened pages are taken
// as opened.
struct X11StoreParts {
    explicit X11StoreParts(const std::string& display);
    X11StoreParts(const X11StoreParts&) = delete;
    X11StoreParts& operator=(const X11StoreParts&) = delete;

    // A store over these parts; the parts must outlive it.
    std::shared_ptr<TolvoStore> makeStore();

    QtMainActor actor;
    InMemoryUserDefaults defaults;
    PresetStore presetStore{defaults};
    X11HotkeyService hotkeyService;
    RecordingLog log;
    HotkeyManager hotkey{hotkeyService, actor, log};
    X11MouseEventServices mouseEvents;
    X11MouseLocation mouseLocation;
    X11AccessibilityTrust trust;
    QtWorkspace workspace{[](const QUrl&) { return true; }};
    QtSoundLibrary sounds;
};

} // namespace tolvo
