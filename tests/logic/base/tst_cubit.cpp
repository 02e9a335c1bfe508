/*
 * Tests the Cubit base through CounterCubit: emitState changes state and signals only until close,
 * and a second close emits closedChanged no more. incrementWhen takes a CubitGuard before
 * suspending on Answer::arrived and checks it on resumption, so an answer arriving after close or
 * deletion changes nothing. The test drives each case by starting the coroutine, closing or
 * deleting, then emitting the signal.
 */
#include "logic/base/Cubit.h"
#include "logic/base/CubitGuard.h"
#include "tests/common/AwaitTask.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

// Fires when the test says so, standing in for a service answer.
class Answer : public QObject {
    Q_OBJECT
signals:
    void arrived();
};

class CounterCubit : public Cubit<int> {
public:
    CounterCubit()
        : Cubit<int>(0)
    {
    }

    void set(int value) { emitState(value); }

    QCoro::Task<> incrementWhen(Answer* answer)
    {
        // Taken before suspending, so on resumption it reports whether the cubit was closed or
        // deleted meanwhile.
        const CubitGuard alive = guard();
        co_await qCoro(answer, &Answer::arrived);
        if (!alive)
            co_return;
        emitState(state() + 1);
    }
};

} // namespace

class TestCubit : public QObject {
    Q_OBJECT
private slots:
    void emitsUntilClosed()
    {
        CounterCubit cubit;
        QSignalSpy changed(&cubit, &CubitBase::stateChanged);
        QSignalSpy closed(&cubit, &CubitBase::closedChanged);
        cubit.set(3);
        QCOMPARE(cubit.state(), 3);
        cubit.close();
        // The second close emits no second closedChanged.
        cubit.close();
        // Ignored after close: state stays 3.
        cubit.set(4);
        QCOMPARE(cubit.state(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(cubit.isClosed());
    }

    void coroutineResumingAfterCloseChangesNothing_data()
    {
        QTest::addColumn<bool>("closeDuringAwait");
        QTest::addColumn<int>("expected");
        QTest::newRow("open") << false << 1;
        QTest::newRow("closed") << true << 0;
    }

    void coroutineResumingAfterCloseChangesNothing()
    {
        QFETCH(bool, closeDuringAwait);
        QFETCH(int, expected);
        CounterCubit cubit;
        Answer answer;
        QSignalSpy changed(&cubit, &CubitBase::stateChanged);
        // Runs up to its wait on arrived before the test closes the cubit or emits the signal.
        auto task = cubit.incrementWhen(&answer);
        if (closeDuringAwait)
            cubit.close();
        emit answer.arrived();
        awaitTask(std::move(task));
        QCOMPARE(cubit.state(), expected);
        QCOMPARE(changed.count(), expected);
    }

    void coroutineResumingAfterDeletionTouchesNothing()
    {
        auto* cubit = new CounterCubit;
        Answer answer;
        auto task = cubit->incrementWhen(&answer);
        // Once the cubit is deleted this guard reads false; the coroutine's own guard does too, so
        // it returns without touching the freed object.
        const CubitGuard alive = cubit->guard();
        delete cubit;
        QVERIFY(!alive);
        emit answer.arrived();
        awaitTask(std::move(task));
    }
};

QTEST_GUILESS_MAIN(TestCubit)
#include "tst_cubit.moc"
