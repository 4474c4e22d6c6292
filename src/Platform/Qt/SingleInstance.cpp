#include "Platform/Qt/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tolvo {
namespace {

constexpr char request[] = "activate\n";

// A display name such as ":0" or "host:10.0" as part of a file name.
QString fileNameFor(const QString& display) {
    QString name = display.isEmpty() ? QStringLiteral("none") : display;
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return QStringLiteral("tolvo-display") + name;
}

} // namespace

SingleInstance::SingleInstance(const QString& display, QObject* parent)
    : QObject(parent) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return;
    const QString base = QDir(runtime).filePath(fileNameFor(display));
    m_lockPath = base + QStringLiteral(".lock");
    m_serverPath = base + QStringLiteral(".socket");
}

SingleInstance::~SingleInstance() {
    if (m_server != nullptr)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool SingleInstance::claim() {
    if (m_lockPath.isEmpty())
        return true;
    const int fd =
        ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lockFd = fd;
        listen();
        return true;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    if (!heldElsewhere)
        return true;
    askRunningInstance();
    return false;
}

void SingleInstance::listen() {
    // Only the lock's holder listens, so a socket file already there was left by an instance
    // that died without closing it: it goes first.
    QLocalServer::removeServer(m_serverPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptRequests);
    m_server->listen(m_serverPath);
}

void SingleInstance::acceptRequests() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == request)
                Q_EMIT activationRequested();
            // Closing tells the asking launch that the request has arrived.
            socket->disconnectFromServer();
        });
    }
}

void SingleInstance::askRunningInstance() {
    // The running instance may be starting up between taking the lock and listening: keep
    // trying for a while. If it never answers it still runs, and this launch leaves all the same.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_serverPath);
        if (socket.waitForConnected(500)) {
            socket.write(request);
            socket.waitForBytesWritten(1000);
            if (socket.state() == QLocalSocket::ConnectedState)
                socket.waitForDisconnected(1000);
            return;
        }
        QThread::msleep(50);
    }
}

} // namespace tolvo
