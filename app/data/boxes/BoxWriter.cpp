/*
 * Runs work on one QThread through a QObject moved onto it, so each piece is a queued call on that
 * object and runs in the order it was handed over. post does not wait. run blocks the caller and
 * carries any exception back. runLater completes a QPromise whose future the coroutine awaits.
 * stop drains the queue with an empty run before quitting.
 */
#include "data/boxes/BoxWriter.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <exception>
#include <memory>

namespace tavlo {

BoxWriter::BoxWriter(const QString& threadName)
    : m_worker(std::make_unique<QObject>())
{
    m_thread.setObjectName(threadName);
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

BoxWriter::~BoxWriter()
{
    stop();
}

void BoxWriter::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_worker.get(), std::move(work), Qt::QueuedConnection);
}

void BoxWriter::run(const std::function<void()>& work)
{
    // A blocking queued call to a thread that no longer runs an event loop would never return, so
    // run does nothing once stopped.
    if (!m_thread.isRunning())
        return;
    std::exception_ptr failure;
    // work and failure are captured by reference, which holds only because the call blocks until
    // the lambda has returned.
    QMetaObject::invokeMethod(
        m_worker.get(),
        [&work, &failure] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> BoxWriter::runLater(std::function<void()> work)
{
    if (!m_thread.isRunning())
        co_return;
    // Shared by the coroutine and the posted work. The work stores any failure before finish()
    // wakes the coroutine.
    auto promise = std::make_shared<QPromise<void>>();
    auto failure = std::make_shared<std::exception_ptr>();
    QFuture<void> done = promise->future();
    promise->start();
    post([promise, failure, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            *failure = std::current_exception();
        }
        // finish() runs even when work threw, so the awaiting coroutine always resumes and
        // rethrows the failure on its own thread.
        promise->finish();
    });
    co_await done;
    if (*failure)
        std::rethrow_exception(*failure);
}

void BoxWriter::stop()
{
    if (!m_thread.isRunning())
        return;
    // Quitting drops what the thread's event loop has not reached yet.
    run([] {});
    m_thread.quit();
    m_thread.wait();
}

} // namespace tavlo
