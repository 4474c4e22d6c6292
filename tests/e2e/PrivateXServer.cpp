#include "PrivateXServer.h"

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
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
    const int number = firstFreeDisplay();
    if (number < 0) {
        return;
    }
    m_displayName = ":" + std::to_string(number);
    std::vector<std::string> arguments{"Xvfb",       m_displayName, "-screen", "0",
                                       "640x480x24", "-nolisten",   "tcp"};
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
    m_pid = pid;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(m_displayName.c_str())) {
            XCloseDisplay(display);
            return;
        }
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    stop();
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
            return ":" + std::to_string(n);
        }
    }
    return ":399";
}

} // namespace tolvo
