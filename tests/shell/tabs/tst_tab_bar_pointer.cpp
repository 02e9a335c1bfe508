/*
 * Tests TabBarPointer, which turns raw finger events on a 500-wide row into signals on a
 * FrostedTabBarState. press, move, release, hold and cancel go through setBar's bar. Depending on
 * the gesture, the bar emits tapped or reselected with a slot, actionTapped or actionLongPressed
 * for the compose cell, or nothing. Each test also checks that the bar's indicator ends up neither
 * down nor dragging.
 */
#include "shell/tabs/FrostedTabBarState.h"
#include "shell/tabs/TabBarPointer.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

// A finger on the phone bar, a row 500 wide: cells of 100, compose in the
// middle, the current branch search (slot 3).
class TestTabBarPointer : public QObject {
    Q_OBJECT

    enum Step { Press, Move, Release, Hold, Cancel };

private slots:
    // Cells are 100 wide, so a finger at 200 belongs to the cell to its right (slot 2). Positions
    // off either side of the row clamp to the first or last cell.
    void slotUnderFinger_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("slot");
        QTest::newRow("first cell") << 10.0 << 0;
        QTest::newRow("the edge between two cells") << 200.0 << 2;
        QTest::newRow("last cell") << 499.0 << 4;
        QTest::newRow("left of the row") << -20.0 << 0;
        QTest::newRow("right of the row") << 530.0 << 4;
    }

    void slotUnderFinger()
    {
        QFETCH(double, x);
        QFETCH(int, slot);
        QCOMPARE(TabBarPointer::slotAt(x, 500, 5), slot);
    }

    void gestures_data()
    {
        // steps and positions are parallel lists. The position is read only for Press and Move;
        // Release, Hold and Cancel carry a 0 that is ignored.
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<double>>("positions");
        QTest::addColumn<QList<int>>("tapped");
        QTest::addColumn<QList<int>>("reselected");
        QTest::addColumn<int>("actions");
        QTest::addColumn<int>("held");

        QTest::newRow("tap on mentions") << QList<int> {Press, Release} << QList<double> {150, 0}
                                         << QList<int> {1} << QList<int> {} << 0 << 0;
        // A 6 px move stays a tap and does not turn into a drag.
        QTest::newRow("a tremble is still a tap")
            << QList<int> {Press, Move, Release} << QList<double> {150, 156, 0} << QList<int> {1}
            << QList<int> {} << 0 << 0;
        // Tapping slot 3, which is already current, emits reselected instead of tapped.
        QTest::newRow("tap on the current tab") << QList<int> {Press, Release} << QList<double> {350, 0}
                                                << QList<int> {} << QList<int> {3} << 0 << 0;
        QTest::newRow("tap on compose") << QList<int> {Press, Release} << QList<double> {250, 0}
                                        << QList<int> {} << QList<int> {} << 1 << 0;
        // Holding on compose emits only the long-press signal; the release that follows does not
        // add an actionTapped.
        QTest::newRow("long press on compose")
            << QList<int> {Press, Hold, Release} << QList<double> {250, 0, 0} << QList<int> {}
            << QList<int> {} << 0 << 1;
        QTest::newRow("long press on a tab taps it")
            << QList<int> {Press, Hold, Release} << QList<double> {50, 0, 0} << QList<int> {0}
            << QList<int> {} << 0 << 0;
        // The tap goes to the cell under the last move, not to the cell where the press started.
        QTest::newRow("drag from search to home")
            << QList<int> {Press, Move, Move, Release} << QList<double> {350, 200, 40, 0} << QList<int> {0}
            << QList<int> {} << 0 << 0;
        // A drag that ends on the compose cell emits nothing, neither a tap nor the action.
        QTest::newRow("drag onto compose returns")
            << QList<int> {Press, Move, Release} << QList<double> {350, 250, 0} << QList<int> {}
            << QList<int> {} << 0 << 0;
        QTest::newRow("cancelled press does nothing")
            << QList<int> {Press, Cancel, Release} << QList<double> {150, 0, 0} << QList<int> {}
            << QList<int> {} << 0 << 0;
    }

    void gestures()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<double>, positions);
        QFETCH(QList<int>, tapped);
        QFETCH(QList<int>, reselected);
        QFETCH(int, actions);
        QFETCH(int, held);

        FrostedTabBarState bar;
        // Slot 3 is current so that the reselect and drag rows start from search.
        bar.setCurrentIndex(3);
        TabBarPointer pointer;
        pointer.setBar(&bar);
        QSignalSpy tappedSpy(&bar, &FrostedTabBarState::tapped);
        QSignalSpy reselectedSpy(&bar, &FrostedTabBarState::reselected);
        QSignalSpy actionSpy(&bar, &FrostedTabBarState::actionTapped);
        QSignalSpy heldSpy(&bar, &FrostedTabBarState::actionLongPressed);

        for (qsizetype i = 0; i < steps.size(); ++i) {
            switch (steps[i]) {
            case Press:
                pointer.press(positions[i], 500);
                break;
            case Move:
                pointer.move(positions[i], 500);
                break;
            case Release:
                pointer.release();
                break;
            case Hold:
                pointer.hold();
                break;
            case Cancel:
                pointer.cancel();
                break;
            }
        }

        // Collects the first argument of each emission as an int, which is the slot number for
        // tapped and reselected.
        const auto branches = [](const QSignalSpy& spy) {
            QList<int> values;
            for (const QList<QVariant>& call : spy)
                values.append(call.at(0).toInt());
            return values;
        };
        QCOMPARE(branches(tappedSpy), tapped);
        QCOMPARE(branches(reselectedSpy), reselected);
        QCOMPARE(actionSpy.size(), actions);
        QCOMPARE(heldSpy.size(), held);
        QVERIFY(!bar.indicator()->isDown());
        QVERIFY(!bar.indicator()->isDragging());
    }

    // The thumb lifts as soon as the finger is down.
    void pressLiftsTheThumb()
    {
        // A press alone marks the indicator down. Only a real move, here 150 px, turns it into a
        // drag.
        FrostedTabBarState bar;
        TabBarPointer pointer;
        pointer.setBar(&bar);
        pointer.press(150, 500);
        QVERIFY(bar.indicator()->isDown());
        QVERIFY(!bar.indicator()->isDragging());
        pointer.move(300, 500);
        QVERIFY(bar.indicator()->isDragging());
    }
};

QTEST_GUILESS_MAIN(TestTabBarPointer)
#include "tst_tab_bar_pointer.moc"
