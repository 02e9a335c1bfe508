/*
 * Checks detach, which lets a task run on without being awaited, optionally tied to a holder
 * QObject and a callback that receives a Failure. Gate keeps each task suspended until the test
 * emits opened, so the busy state can be seen before the task ends. Holder clears busy either at
 * the end of finish or, when the task throws, in the callback. Logging is checked by reading
 * logger().recentEvents() and counting only events newer than a sequence number taken before the
 * test.
 */
#include "core/errors/AppError.h"
#include "core/errors/Detach.h"
#include "core/errors/Failure.h"
#include "core/log/Logger.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace tavlo;

namespace {

// Lets a test decide when a started task goes on.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

enum class Ending { Completes, ThrowsRuntimeError, ThrowsAppError };

// Throws, or not, once the gate opened.
QCoro::Task<int> work(Gate* gate, Ending ending)
{
    // Suspends here until the signal fires; the throw or co_return below runs only after the test
    // emits opened.
    co_await qCoro(gate, &Gate::opened);
    if (ending == Ending::ThrowsRuntimeError)
        throw std::runtime_error("index out of range");
    if (ending == Ending::ThrowsAppError)
        throw AppError(
            Failure::withMessage(Failure::Kind::Storage, QStringLiteral("Cannot save"), "disk full"));
    co_return 1;
}

// A holder in the shape of the app's: busy while its action runs.
class Holder : public QObject {
public:
    bool busy = false;
    std::optional<Failure> error;

    void start(Gate* gate, Ending ending)
    {
        busy = true;
        // The callback runs only on failure, so in the completing case error stays empty and
        // finish itself must clear busy.
        detach(finish(gate, ending), this, [this](const Failure& failure) {
            busy = false;
            error = failure;
        });
    }

private:
    QCoro::Task<> finish(Gate* gate, Ending ending)
    {
        QCoro::Task<int> step = work(gate, ending);
        co_await std::move(step);
        // Reached only if step did not throw; on a throw, busy is cleared by the callback in start
        // instead.
        busy = false;
    }
};

// Events logged about detached tasks since the given sequence number.
QList<OutputEvent> detachedFailuresSince(quint64 sequence)
{
    QList<OutputEvent> found;
    for (const OutputEvent& event : logger().recentEvents()) {
        // The logger's event list is shared by every test in the process, so only events newer
        // than the given sequence are counted.
        if (event.sequence > sequence
            && event.lines.join(u'\n').contains(QStringLiteral("A task started at")))
            found.append(event);
    }
    return found;
}

quint64 lastSequence()
{
    const QList<OutputEvent> events = logger().recentEvents();
    // With no events yet, 0 makes every later event count as new.
    return events.isEmpty() ? 0 : events.constLast().sequence;
}

} // namespace

Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(std::optional<Failure::Kind>)

class TestDetach : public QObject {
    Q_OBJECT
private slots:
    void endsTheBusyStateAndLogsOnce_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<std::optional<Failure::Kind>>("failureKind");
        QTest::addColumn<QString>("inLog");
        QTest::newRow("completes") << Ending::Completes << std::optional<Failure::Kind>() << QString();
        // A plain runtime_error is classed Internal, while an AppError carrying a Failure keeps
        // its own Storage kind. In both cases the log holds the internal detail, not the user
        // message.
        QTest::newRow("runtime error") << Ending::ThrowsRuntimeError << std::optional(Failure::Kind::Internal)
                                       << QStringLiteral("index out of range");
        QTest::newRow("app error") << Ending::ThrowsAppError << std::optional(Failure::Kind::Storage)
                                   << QStringLiteral("disk full");
    }

    void endsTheBusyStateAndLogsOnce()
    {
        QFETCH(Ending, ending);
        QFETCH(std::optional<Failure::Kind>, failureKind);
        QFETCH(QString, inLog);
        const quint64 before = lastSequence();
        Gate gate;
        Holder holder;
        holder.start(&gate, ending);
        // Still busy because work is parked at the gate.
        QVERIFY(holder.busy);

        emit gate.opened();
        QTRY_VERIFY(!holder.busy);
        QCOMPARE(holder.error ? std::optional(holder.error->kind) : std::nullopt, failureKind);
        const QList<OutputEvent> logged = detachedFailuresSince(before);
        // A failure is logged exactly once and a normal completion not at all.
        QCOMPARE(logged.size(), failureKind ? 1 : 0);
        if (failureKind) {
            const QString text = logged.constFirst().lines.join(u'\n');
            QVERIFY2(text.contains(inLog), qPrintable(text));
            // The log entry names this source file, where detach was called.
            QVERIFY2(text.contains(QStringLiteral("tst_detach.cpp:")), qPrintable(text));
        }
    }

    void aHolderGoneMeanwhileIsNotTouched()
    {
        const quint64 before = lastSequence();
        Gate gate;
        auto ended = std::make_shared<bool>(false);
        auto holder = std::make_unique<QObject>();
        // ended lives in a shared_ptr so the callback's capture stays valid whatever happens to
        // the holder.
        detach(work(&gate, Ending::ThrowsRuntimeError), holder.get(),
            [ended](const Failure&) { *ended = true; });
        // Destroying the holder before the task fails means the callback must not run, yet the
        // failure is still logged.
        holder.reset();

        emit gate.opened();
        QTRY_COMPARE(detachedFailuresSince(before).size(), 1);
        QVERIFY(!*ended);
    }

    void aFailureWithoutHolderIsLogged()
    {
        const quint64 before = lastSequence();
        Gate gate;
        // With no holder and no callback, the failure is only logged.
        detach(work(&gate, Ending::ThrowsRuntimeError));
        emit gate.opened();
        QTRY_COMPARE(detachedFailuresSince(before).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDetach)
#include "tst_detach.moc"
