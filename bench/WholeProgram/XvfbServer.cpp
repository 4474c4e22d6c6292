#include "XvfbServer.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace tolvo {
namespace {

std::string lockFile(int number) {
    return "/tmp/.X" + std::to_string(number) + "-lock";
}

bool displayTaken(int number) {
    return std::filesystem::exists(lockFile(number)) ||
           std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number));
}

} // namespace

XvfbServer::XvfbServer(int width, int height) {
    for (int number = 120; number < 220; ++number) {
        if (!displayTaken(number) && tryDisplay(number, width, height))
            return;
    }
    throw std::runtime_error("no X server could be started (is Xvfb installed?)");
}

bool XvfbServer::tryDisplay(int number, int width, int height) {
    std::string name = ":";
    name += std::to_string(number);
    std::string screen = std::to_string(width);
    screen += 'x';
    screen += std::to_string(height);
    screen += "x24";
    // -noreset: otherwise the server resets whenever its last client leaves, between launches.
    auto server = std::make_unique<ChildProcess>(std::vector<std::string>{
        "Xvfb", name, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Ours only once its lock names our process: another run may have taken the display at
        // the same moment, and then ours exits while theirs answers.
        std::ifstream lock(lockFile(number));
        pid_t owner = 0;
        if (lock >> owner && owner == server->pid()) {
            if (Display* display = XOpenDisplay(name.c_str())) {
                XCloseDisplay(display);
                m_server = std::move(server);
                m_displayName = name;
                return true;
            }
        }
        if (!server->running())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

} // namespace tolvo
