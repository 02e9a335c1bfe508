/*
 * Tests runOnWorker. The work must run on a thread other than the test's, and the awaiting
 * coroutine must resume on the caller's thread. An exception thrown by the work must reach the
 * awaiter with its own type, work that returns void must complete, and a pool passed first must be
 * the one that runs the work.
 */
#include "core/util/RunOnWorker.h"
#include "tests/common/AwaitTask.h"

#include <QCoroTask>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace tavlo;

namespace {

struct WorkFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Threads {
    QThread* worker = nullptr;
    QThread* resumed = nullptr;
};

QThread* currentThread()
{
    return QThread::currentThread();
}

QCoro::Task<Threads> threadsOfOneRun()
{
    Threads threads;
    // currentThread runs on the worker, so its result is the worker thread; the next line reads
    // the thread after the coroutine resumes.
    threads.worker = co_await runOnWorker(&currentThread);
    threads.resumed = QThread::currentThread();
    co_return threads;
}

int throwing(int value)
{
    throw WorkFailed("failed with " + std::to_string(value));
}

QCoro::Task<QString> failureOf(int value)
{
    try {
        // The two catch clauses tell a WorkFailed that arrived intact from any other exception
        // type.
        co_await runOnWorker(&throwing, value);
    } catch (const WorkFailed& failure) {
        co_return QString::fromStdString(failure.what());
    } catch (...) {
        co_return QStringLiteral("another exception");
    }
    co_return QString();
}

void increment(std::atomic<int>* counter)
{
    ++*counter;
}

int activeThreadsOf(QThreadPool* pool)
{
    return pool->activeThreadCount();
}

} // namespace

class TestRunOnWorker : public QObject {
    Q_OBJECT
private slots:
    void runsOnAWorkerAndResumesOnTheCallersThread()
    {
        const Threads threads = awaitTask(threadsOfOneRun());
        QVERIFY(threads.worker != nullptr);
        QVERIFY(threads.worker != QThread::currentThread());
        QCOMPARE(threads.resumed, QThread::currentThread());
    }

    void aFailureArrivesAsItWasThrown()
    {
        QCOMPARE(awaitTask(failureOf(7)), QStringLiteral("failed with 7"));
    }

    void workWithoutAResultRuns()
    {
        std::atomic<int> counter = 0;
        awaitTask(runOnWorker(&increment, &counter));
        QCOMPARE(counter.load(), 1);
    }

    void theGivenPoolRunsTheWork()
    {
        QThreadPool pool;
        // The work itself is active inside the given pool, so the count it reads is 1.
        QCOMPARE(awaitTask(runOnWorker(&pool, &activeThreadsOf, &pool)), 1);
    }
};

QTEST_GUILESS_MAIN(TestRunOnWorker)
#include "tst_run_on_worker.moc"
