/*
 * Tests SerialJobs, which runs its jobs one after another. A later job starts only after the
 * earlier one ends. A failing job hands its exception to its own awaiter and still lets the next
 * job run. A job queued when the SerialJobs object is destroyed still runs. A Gate signal holds
 * the first job partway through so the test can watch the queue, and TaskOutcome collects each
 * task's value or error.
 */
#include "core/util/SerialJobs.h"

#include "tests/common/AwaitTask.h"

#include <QCoroSignal>
#include <QTest>

#include <stdexcept>

using namespace tavlo;

namespace {

// Holds a job until the test opens it.
class Gate : public QObject {
    Q_OBJECT
public:
    // Emitting opened resumes every coroutine that is awaiting it through qCoro.
    void open() { emit opened(); }
signals:
    void opened();
};

} // namespace

class SerialJobsTest : public QObject {
    Q_OBJECT

private slots:
    void laterJobsWaitForEarlierOnes()
    {
        SerialJobs jobs;
        Gate gate;
        QStringList trace;
        const auto first = [&]() -> QCoro::Task<int> {
            trace << "first starts";
            co_await qCoro(&gate, &Gate::opened);
            trace << "first ends";
            co_return 1;
        };
        const auto second = [&]() -> QCoro::Task<int> {
            trace << "second runs";
            co_return 2;
        };
        TaskOutcome<int> one;
        TaskOutcome<int> two;
        one.start(jobs.run(first));
        two.start(jobs.run(second));
        // The first job has started and waits on the gate, and the second has not begun.
        QCOMPARE(trace, QStringList {"first starts"});
        QVERIFY(jobs.isBusy());
        gate.open();
        // Waiting for the second job also covers the first, because the second starts only after
        // the first ends.
        QVERIFY(two.wait());
        QCOMPARE(trace, (QStringList {"first starts", "first ends", "second runs"}));
        QCOMPARE(one.value, std::optional(1));
        QCOMPARE(two.value, std::optional(2));
        QVERIFY(!jobs.isBusy());
    }

    void aFailedJobPassesItsFailureAndFreesTheLine()
    {
        SerialJobs jobs;
        Gate gate;
        const auto failing = [&]() -> QCoro::Task<int> {
            co_await qCoro(&gate, &Gate::opened);
            // The exception is thrown after the job has resumed, so it leaves a queued job behind
            // it.
            throw std::runtime_error("broken");
        };
        const auto next = []() -> QCoro::Task<int> { co_return 7; };
        TaskOutcome<int> failed;
        TaskOutcome<int> after;
        failed.start(jobs.run(failing));
        after.start(jobs.run(next));
        gate.open();
        QVERIFY(after.wait());
        QVERIFY(failed.done);
        // The failure reaches the job's own outcome as a runtime_error, and the next job still
        // returns 7.
        QVERIFY(failed.errorAs<std::runtime_error>());
        QCOMPARE(after.value, std::optional(7));
    }

    void aJobWaitingWhenTheOwnerGoesStillRuns()
    {
        auto jobs = std::make_unique<SerialJobs>();
        Gate gate;
        bool secondRan = false;
        const auto first = [&]() -> QCoro::Task<> { co_await qCoro(&gate, &Gate::opened); };
        const auto second = [&]() -> QCoro::Task<> {
            secondRan = true;
            co_return;
        };
        TaskOutcome<bool> waiting;
        jobs->run(first);
        const auto wrapped = [&]() -> QCoro::Task<bool> {
            // The second job is queued behind the first, which waits on the gate.
            co_await jobs->run(second);
            co_return true;
        };
        waiting.start(wrapped());
        // The owner is destroyed while the first job waits, and the second job must not be
        // dropped.
        jobs.reset();
        gate.open();
        QVERIFY(waiting.wait());
        QVERIFY(secondRan);
    }
};

QTEST_GUILESS_MAIN(SerialJobsTest)
#include "tst_serial_jobs.moc"
