#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace tolvo {

// One running program per user and display, so that no two windows write the same settings.
// The first launch holds a lock in the user's runtime directory for as long as it lives (the
// system lets go of it when the process ends, however it ends) and listens on a local socket
// beside it; a later launch finds the lock held, asks the running one through the socket to
// come to the front, and leaves.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    // `display` tells apart the instances of one user on different displays.
    explicit SingleInstance(const QString& display, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one instance. False when another one runs; it has been
    // asked to come to the front. Without a usable runtime directory every launch runs alone.
    bool claim();

Q_SIGNALS:
    // A later launch asked this instance to come to the front.
    void activationRequested();

private:
    void listen();
    void acceptRequests();
    void askRunningInstance();

    QString m_lockPath;
    QString m_serverPath;
    int m_lockFd = -1;
    QLocalServer* m_server = nullptr;
};

} // namespace tolvo
