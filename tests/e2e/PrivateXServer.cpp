#include "PrivateXServer.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tolvo {

namespace {

bool displayTaken(int number) {
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    return std::filesystem::exists(lock) || std::filesystem::exists(socket);
}

int firstFreeDisplay() {
    for (int n = 150; n < 250; ++n) {
        if (!displayTaken(n)) {
            return n;
        }
    }
    return -1;
}

} // namespace

PrivateXServer::PrivateXServer(std::vector<std::string> extraArguments) {
    // Another test run may pick the same display at the same moment; the loser's server exits
    // and the next display is tried.
    for (int attempt = 0; attempt < 5 && m_pid < 0; ++attempt) {
        const int number = firstFreeDisplay();
        if (number < 0) {
            return;
        }
        start(number, extraArguments);
    }
}

void PrivateXServer::start(int number, const std::vector<std::string>& extraArguments) {
    m_displayName = ':' + std::to_string(number);
    // -noreset: without it the server resets when its last client leaves, and refuses
    // connections for that moment.
    std::vector<std::string> arguments{"Xvfb",       m_displayName, "-screen", "0",
                                       "640x480x24", "-nolisten",   "tcp",     "-noreset"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return;
    }
    const std::string lockFile = "/tmp/.X" + std::to_string(number) + "-lock";
    for (int wait = 0; wait < 100; ++wait) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return; // it lost the display to another server, or could not start
        }
        // The server is ours once its lock names us and it answers.
        std::ifstream lock(lockFile);
        pid_t owner = -1;
        if (lock >> owner && owner == pid) {
            if (Display* display = XOpenDisplay(m_displayName.c_str())) {
                XCloseDisplay(display);
                m_pid = pid;
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

PrivateXServer::~PrivateXServer() {
    stop();
}

void PrivateXServer::stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

std::string PrivateXServer::unusedDisplayName() {
    for (int n = 250; n < 400; ++n) {
        if (!displayTaken(n)) {
            return ':' + std::to_string(n);
        }
    }
    return ":399";
}

} // namespace tolvo
