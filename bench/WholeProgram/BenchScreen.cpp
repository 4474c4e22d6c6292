#include "BenchScreen.h"

#include <algorithm>
#include <cstdio>

namespace tolvo {
namespace {

using namespace std::chrono_literals;

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;
// Right of the program's window, which the server puts at the top left.
constexpr ButtonProbe::Area probeArea{1000, 100, 880, 880};
// How long a started run may take to make its first click before the shortcut counts as dead.
constexpr auto firstClickTimeout = 15s;

} // namespace

BenchScreen::BenchScreen(EventLog& log)
    : m_server(screenWidth, screenHeight)
    , m_control(m_server.displayName())
    , m_probe(m_server.displayName(), probeArea)
    , m_log(log) {}

void BenchScreen::pointAtProbe() {
    m_control.raiseWindow(m_probe.window());
    m_control.warpPointer(probeArea.x + probeArea.width / 2, probeArea.y + probeArea.height / 2);
}

bool BenchScreen::startRun(const HotkeyCombo& shortcut) {
    m_probe.clear();
    m_control.pressShortcut(shortcut);
    return m_probe.waitForPresses(1, std::chrono::steady_clock::now() + firstClickTimeout);
}

void BenchScreen::stopRun(const HotkeyCombo& shortcut, std::chrono::nanoseconds interval) {
    m_control.pressShortcut(shortcut);
    // A click already on its way may still come; after three intervals without one it stopped.
    const auto quiet = std::max<std::chrono::milliseconds>(
        300ms, 3 * std::chrono::ceil<std::chrono::milliseconds>(interval));
    if (!m_probe.waitForQuiet(quiet, std::chrono::steady_clock::now() + 10s))
        std::fprintf(stderr, "  warning: the clicks went on after the shortcut to stop them\n");
}

void BenchScreen::logRun(const std::string& run) {
    m_log.add(run, m_probe.events());
}

} // namespace tolvo
