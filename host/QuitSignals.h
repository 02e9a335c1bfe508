#pragma once

#include <QObject>

class QSocketNotifier;

namespace tavlo {

// Turns SIGTERM (a session logout), SIGINT and SIGHUP into quitRequested on
// the event loop, so they quit as --quit does and what is queued still gets
// written. The handler only writes a byte to a pipe that a notifier watches:
// nothing else is safe inside a signal handler. A signal ignored when it
// starts (nohup) stays ignored. One at a time; the signals' earlier actions
// come back when it goes.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

signals:
    void quitRequested();

private:
    void drainPipe();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace tavlo
