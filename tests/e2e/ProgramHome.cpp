#include "ProgramHome.h"

#include <QDir>
#include <QFile>

namespace tolvo {

ProgramHome::ProgramHome() {
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("runtime"));
    // The runtime directory must be the user's alone.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ProgramHome::settingsDirectory() const {
    return QDir(m_root.path()).filePath(QStringLiteral("config/Tolvo"));
}

QString ProgramHome::settingsFile() const {
    return QDir(settingsDirectory()).filePath(QStringLiteral("Tolvo.ini"));
}

void ProgramHome::start(QProcess& process, const std::string& display) const {
    const QDir root(m_root.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt's own D-Bus use leaks a little at exit; that is not what these tests are about.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(TOLVO_PROGRAM), {});
}

} // namespace tolvo
