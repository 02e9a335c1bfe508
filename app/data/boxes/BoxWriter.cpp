#include "data/boxes/BoxWriter.h"

#include <exception>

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
    if (!m_thread.isRunning())
        return;
    std::exception_ptr failure;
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
