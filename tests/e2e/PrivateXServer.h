#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace tolvo {

// An Xvfb of the test's own, for servers the shared one cannot stand for (one without XTEST,
// one that goes away). Started on the first free display from 150 on; stopped when destroyed.
class PrivateXServer {
public:
    explicit PrivateXServer(std::vector<std::string> extraArguments = {});
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool running() const { return m_pid > 0; }
    const std::string& displayName() const { return m_displayName; }
    void stop();

    // A display number with no server on it.
    static std::string unusedDisplayName();

private:
    void start(int number, const std::vector<std::string>& extraArguments);

    pid_t m_pid = -1;
    std::string m_displayName;
};

} // namespace tolvo
