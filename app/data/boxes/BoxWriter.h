#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

namespace tavlo {

// The thread a box's file is written (and first read) on, so that the UI
// thread never waits for the disk. Work runs in the order it was handed
// over; a connection opened by work on this thread is used by this thread
// only. Built and stopped on the owner's thread.
class BoxWriter {
public:
    explicit BoxWriter(const QString& threadName);
    BoxWriter(const BoxWriter&) = delete;
    BoxWriter& operator=(const BoxWriter&) = delete;
    // Runs what is still queued, then stops.
    ~BoxWriter();

    // Queues work without waiting; work handles its own failures.
    void post(std::function<void()> work);
    // Runs work after everything handed over before, waits for it and
    // rethrows its failure.
    void run(const std::function<void()>& work);
    // Runs work after everything handed over before, and resumes the
    // awaiting coroutine once it ran, rethrowing its failure there; the
    // owner's thread goes on meanwhile. Once stopped, nothing runs.
    QCoro::Task<> runLater(std::function<void()> work);
    // Runs what is still queued, then stops the thread; later work is not run.
    void stop();

private:
    QThread m_thread;
    // Lives on m_thread; work is posted to it.
    std::unique_ptr<QObject> m_worker;
};

} // namespace tavlo
