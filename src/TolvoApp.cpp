#include "Platform/Qt/AccessibilityHelpPage.h"
#include "Platform/Qt/QSettingsUserDefaults.h"
#include "Platform/Qt/QtMainActor.h"
#include "Platform/Qt/QtSoundLibrary.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Platform/Qt/QuitOnSignal.h"
#include "Platform/Qt/SingleInstance.h"
#include "Platform/Qt/SystemLog.h"
#include "Platform/Tasks/SerialQueue.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11HotkeyService.h"
#include "Platform/X11/X11MouseEventServices.h"
#include "Platform/X11/X11MouseLocation.h"
#include "Platform/X11/X11WindowActivation.h"
#include "Services/DonationManager.h"
#include "Services/HotkeyManager.h"
#include "Services/PresetStore.h"
#include "State/TolvoStore.h"
#include "Toolkit/ApplicationIcon.h"
#include "Toolkit/Font.h"
#include "Views/ContentView.h"

#include <QApplication>
#include <QScreen>

#include <memory>

namespace {

// Lets a run that was just stopped see its cancellation and let go of the store, so the store
// is released (writing a configuration change still waiting for its save) while every port it
// uses is still there. A stopped loop lets go within a turn or two.
void releaseStore(std::weak_ptr<tolvo::TolvoStore> store) {
    for (int turn = 0; turn < 100 && !store.expired(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Shows the window in front of the others, as when a later launch asks for it.
void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        tolvo::activateWindowForUser(window.winId());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tolvo::QuitOnSignal quitOnSignal;
    QApplication::setApplicationName(QStringLiteral("Tolvo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tolvo"));
    // Two windows on one settings file would each save the config it holds over the other's.
    tolvo::SingleInstance instance(qEnvironmentVariable("DISPLAY"));
    if (!instance.claim())
        return 0;
    QApplication::setWindowIcon(tolvo::applicationIcon());
    tolvo::loadFonts();
    QApplication::setFont(tolvo::font(13));

    // Declared in the order they are needed; they go in reverse, the main actor among the last,
    // so it outlives everything that posts to it.
    tolvo::QtMainActor mainActor;
    tolvo::SystemLog log;
    tolvo::X11HotkeyService hotkeyService(mainActor);
    tolvo::HotkeyManager& hotkey =
        tolvo::HotkeyManager::createShared(hotkeyService, mainActor, log);
    tolvo::QSettingsUserDefaults defaults;
    // Before the first save, so that nothing a crash left behind can hold it up.
    defaults.removeLeftoversOfInterruptedSaves();
    tolvo::PresetStore presetStore(defaults);
    tolvo::X11MouseEventServices mouseEvents;
    tolvo::X11MouseLocation mouseLocation({}, [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->devicePixelRatio() : 1.0;
    });
    tolvo::X11AccessibilityTrust trust;
    tolvo::QtWorkspace workspace;
    tolvo::QtSoundLibrary sounds;
    const std::string helpPage = tolvo::accessibilityHelpPageAddress();

    auto window = std::make_unique<tolvo::ContentView>(
        mainActor,
        [&] {
            return tolvo::TolvoStore::create({
                .mainActor = mainActor,
                .presetStore = presetStore,
                .hotkey = hotkey,
                .engineQueue = std::make_unique<tolvo::SerialQueue>("tolvo.engine"),
                .mouseEvents = mouseEvents,
                .mouseLocation = mouseLocation,
                .accessibilityTrust = trust,
                .workspace = workspace,
                .accessibilitySettingsUrl = helpPage,
                .sounds = sounds,
            });
        },
        [&] { return std::make_unique<tolvo::DonationManager>(defaults, mainActor, workspace); });
    // The window manager's frame stays (X11 has no hidden-title-bar style), so it carries the
    // program's name for task lists; the bar inside the window shows the mascot and the name.
    window->setWindowTitle(QStringLiteral("Tolvo"));
    window->resize(tolvo::ContentView::minimumWidth, tolvo::ContentView::minimumHeight);
    window->show();
    QObject::connect(&instance, &tolvo::SingleInstance::activationRequested, window.get(),
                     [&window] { bringToFront(*window); });

    const int status = QApplication::exec();

    window->store().stop();
    const std::weak_ptr<tolvo::TolvoStore> store = window->store().weak_from_this();
    window.reset();
    releaseStore(store);
    // The shortcut manager lives on; it keeps no grab in a service about to close.
    hotkey.unregister();
    return status;
}
