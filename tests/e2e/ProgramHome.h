#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace tolvo {

// A home of its own for runs of the real program: its settings and its runtime directory (where
// the one running instance is found), so that no test meets the developer's or another test's.
class ProgramHome {
public:
    ProgramHome();

    bool valid() const { return m_root.isValid(); }
    QString settingsDirectory() const;
    QString settingsFile() const;
    // Starts the program in `process`, on that X server, through the platform a desktop uses.
    void start(QProcess& process, const std::string& display) const;

private:
    QTemporaryDir m_root;
};

} // namespace tolvo
