/*
 * Tests Throttle and DebounceCount against a FakeClock that the test advances by hand, so timers
 * fire at exactly the chosen moments; the last case uses the system clock. Throttle accepts one
 * call per interval. DebounceCount runs its action once a gap passes with no call, or at once when
 * quick calls pass its threshold, while countTap acts only at that threshold.
 */
#include "core/util/DebounceCount.h"
#include "core/util/Throttle.h"
#include "tests/core/util/FakeClock.h"

#include <QTest>

using namespace tavlo;
using namespace std::chrono_literals;

class TestTiming : public QObject {
    Q_OBJECT
private slots:
    void throttleAcceptsOncePerInterval()
    {
        FakeClock clock;
        Throttle throttle(500ms, clock);
        QVERIFY(throttle.shouldRun());
        clock.advance(499ms);
        // 499 ms after the accepted call is still inside the 500 ms window, and at 500 ms the
        // window opens.
        QVERIFY(!throttle.shouldRun());
        clock.advance(1ms);
        QVERIFY(throttle.shouldRun());
        // A refused call does not move the window.
        clock.advance(300ms);
        // The refused call at 300 ms leaves the window starting at 500 ms, so the call 200 ms
        // later at 1000 ms is accepted.
        QVERIFY(!throttle.shouldRun());
        clock.advance(200ms);
        QVERIFY(throttle.shouldRun());
    }

    void debounceRunsAfterTheGap()
    {
        FakeClock clock;
        DebounceCount debounce(300ms, 10, clock);
        int runs = 0;
        for (int i = 0; i < 5; ++i) {
            debounce.run([&runs] { ++runs; });
            // Each call comes 299 ms after the last, one short of the 300 ms gap, so nothing runs;
            // 1 ms after the fifth call the action runs once.
            clock.advance(299ms);
        }
        QCOMPARE(runs, 0);
        clock.advance(1ms);
        QCOMPARE(runs, 1);
        clock.advance(1000ms);
        QCOMPARE(runs, 1);
    }

    // Eleven quick calls: the eleventh runs the action at once and leaves
    // nothing pending.
    void debounceRunsAtOncePastTheThreshold()
    {
        FakeClock clock;
        DebounceCount debounce(300ms, 10, clock);
        int runs = 0;
        for (int i = 0; i < 10; ++i) {
            debounce.run([&runs] { ++runs; });
            clock.advance(10ms);
        }
        QCOMPARE(runs, 0);
        // The eleventh call passes the threshold of 10, runs the action at once and clears the
        // count.
        debounce.run([&runs] { ++runs; });
        QCOMPARE(runs, 1);
        QCOMPARE(debounce.count(), 0);
        clock.advance(1000ms);
        QCOMPARE(runs, 1);
    }

    // The count is not reset by a run after the gap: it carries into the
    // next burst.
    void debounceCountCarriesAcrossBursts()
    {
        FakeClock clock;
        DebounceCount debounce(300ms, 10, clock);
        int runs = 0;
        for (int i = 0; i < 6; ++i)
            debounce.run([&runs] { ++runs; });
        // Six calls, then 300 ms: one run, but the count stays at 6; five more calls take it to
        // 11, past 10, for a second run.
        clock.advance(300ms);
        QCOMPARE(runs, 1);
        for (int i = 0; i < 5; ++i)
            debounce.run([&runs] { ++runs; });
        QCOMPARE(runs, 2);
        QCOMPARE(debounce.count(), 0);
    }

    // A hidden control: ten quick taps do nothing, the eleventh acts, and a
    // pause over the gap starts the count again.
    void tapSeriesActsOnTheEleventhQuickTap()
    {
        FakeClock clock;
        DebounceCount taps(300ms, 10, clock);
        int runs = 0;
        const auto tap = [&] { taps.countTap([&runs] { ++runs; }); };
        for (int i = 0; i < 10; ++i) {
            tap();
            clock.advance(299ms);
        }
        QCOMPARE(runs, 0);
        tap();
        QCOMPARE(runs, 1);
        for (int i = 0; i < 10; ++i)
            tap();
        // After that run, ten more quick taps and then a pause over 300 ms: nothing acts, and the
        // count returns to 0.
        clock.advance(301ms);
        QCOMPARE(runs, 1);
        QCOMPARE(taps.count(), 0);
        tap();
        // A single tap after the reset is nowhere near the threshold, and countTap never acts on
        // the gap alone.
        QCOMPARE(runs, 1);
        clock.advance(1000ms);
        QCOMPARE(runs, 1);
    }

    void destroyedDebounceNeverRuns()
    {
        FakeClock clock;
        int runs = 0;
        {
            DebounceCount debounce(300ms, 10, clock);
            // Leaving the scope destroys the debounce before its gap passes, so the pending action
            // never runs.
            debounce.run([&runs] { ++runs; });
        }
        clock.advance(1000ms);
        QCOMPARE(runs, 0);
    }

    void systemClockTimerFires()
    {
        DebounceCount debounce(1ms, 10);
        int runs = 0;
        debounce.run([&runs] { ++runs; });
        // QTRY_COMPARE keeps the event loop running until the 1 ms timer has fired.
        QTRY_COMPARE(runs, 1);
    }
};

QTEST_GUILESS_MAIN(TestTiming)
#include "tst_timing.moc"
