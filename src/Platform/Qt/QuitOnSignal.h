#pragma once

#include <QObject>

class QSocketNotifier;

namespace tolvo {

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in a terminal) into an orderly
// quit of the event loop, so the program leaves through its normal exit path and keeps the
// settings it was about to save. The handler only writes a byte to a pipe, the one thing a
// signal handler may safely do; the main thread reads it and quits. One per process.
class QuitOnSignal final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuitOnSignal)

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tolvo
