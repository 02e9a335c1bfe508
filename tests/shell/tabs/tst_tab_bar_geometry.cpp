/*
 * Tests the tab bar's geometry helpers and the thumb indicator's gesture state. The free functions
 * map a slot to a horizontal alignment in -1..1 and back, damp overshoot past the ends of the bar,
 * and squash the thumb by velocity. TabIndicatorState combines them: setLayout places the thumb on
 * the current slot, and press, drag, release or cancel move it. On release it asks its slot
 * selector whether to leave the slot, and pressed() follows both the finger and the drawn thumb
 * position.
 */
#include "shell/tabs/TabBarGeometry.h"
#include "shell/tabs/TabIndicatorState.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

class TestTabBarGeometry : public QObject {
    Q_OBJECT
private slots:
    // Slots are spread evenly from -1 to 1, so slot 1 of 5 sits at -1 + 2 * 1/4 = -0.5. A single
    // slot has no spread and stays at 0, and slot numbers outside the count clamp to the nearest
    // end.
    void alignmentPerSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("x");
        QTest::newRow("first of five") << 0 << 5 << -1.0;
        QTest::newRow("second of five") << 1 << 5 << -0.5;
        QTest::newRow("middle of five") << 2 << 5 << 0.0;
        QTest::newRow("last of five") << 4 << 5 << 1.0;
        QTest::newRow("second of three") << 1 << 3 << 0.0;
        QTest::newRow("past the end clamps") << 7 << 5 << 1.0;
        QTest::newRow("before the start clamps") << -2 << 5 << -1.0;
        QTest::newRow("one slot stays centred") << 0 << 1 << 0.0;
    }

    void alignmentPerSlot()
    {
        QFETCH(int, slot);
        QFETCH(int, count);
        QFETCH(double, x);
        QCOMPARE(tabbar::computeXAlignmentForTab(slot, count), x);
    }

    void rubberBand_data()
    {
        // Fractions inside 0..1 pass through unchanged. Overshoot past an end is scaled by 0.4 and
        // capped at 0.3: 1.5 overshoots by 0.5 and lands at 1 + 0.2, while 3.0 would overshoot by
        // 0.8 and stops at 1.3.
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("resisted");
        QTest::newRow("inside follows") << 0.37 << 0.37;
        QTest::newRow("left end") << 0.0 << 0.0;
        QTest::newRow("right end") << 1.0 << 1.0;
        QTest::newRow("a little past the right end") << 1.5 << 1.2;
        QTest::newRow("far past the right end stops at 0.3") << 3.0 << 1.3;
        QTest::newRow("a little past the left end") << -0.25 << -0.1;
        QTest::newRow("far past the left end stops at 0.3") << -2.0 << -0.3;
    }

    void rubberBand()
    {
        QFETCH(double, fraction);
        QFETCH(double, resisted);
        QCOMPARE(tabbar::applyRubberBandResistance(fraction), resisted);
    }

    // Five slots on a bar 500 wide: slot centres at 50, 150, ... 450.
    void touchToAlignment_data()
    {
        // The centres 50 and 450 span 400 px for 2 units of alignment. At x 500, which is 50 px
        // past the last centre, that is 2 * 50 / 400 = 0.25 units of overshoot, damped by 0.4 to
        // 0.1. A touch at 900 is clamped to the bar's width first, so it gives the same 1.1.
        QTest::addColumn<double>("localX");
        QTest::addColumn<double>("x");
        QTest::newRow("first centre") << 50.0 << -1.0;
        QTest::newRow("middle centre") << 250.0 << 0.0;
        QTest::newRow("last centre") << 450.0 << 1.0;
        QTest::newRow("right edge resists") << 500.0 << 1.0 + 2 * 0.4 * 50.0 / 400.0;
        QTest::newRow("left edge resists") << 0.0 << -1.0 - 2 * 0.4 * 50.0 / 400.0;
        QTest::newRow("beyond the bar counts as its edge") << 900.0 << 1.0 + 2 * 0.4 * 50.0 / 400.0;
    }

    void touchToAlignment()
    {
        QFETCH(double, localX);
        QFETCH(double, x);
        QCOMPARE(tabbar::alignmentFromPosition(localX, 500.0, 5), x);
    }

    void slotAtRelease_data()
    {
        // The rows treat -1..1 as five equal cells, so the middle cell spans -0.2..0.2. -0.21
        // therefore falls in cell 1 even though it is nearer slot 2's centre, and 1.0 and anything
        // beyond it clamp to cell 4.
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("slot");
        QTest::newRow("middle") << 0.0 << 2;
        QTest::newRow("just left of the middle cell") << -0.21 << 1;
        QTest::newRow("beyond the right end") << 1.3 << 4;
        QTest::newRow("beyond the left end") << -1.3 << 0;
        QTest::newRow("right end") << 1.0 << 4;
    }

    void slotAtRelease()
    {
        QFETCH(double, x);
        QFETCH(int, slot);
        QCOMPARE(tabbar::slotAtAlignment(x, 5), slot);
    }

    void jelly_data()
    {
        // The sign of the velocity does not matter. The axis of motion shrinks and the other axis
        // grows by 0.6 of that amount: a horizontal speed of 20 gives 0.6 by 1.24, and a vertical
        // speed of 12 gives the same amounts with the axes swapped.
        QTest::addColumn<QPointF>("velocity");
        QTest::addColumn<QSizeF>("scale");
        QTest::newRow("at rest is the identity") << QPointF(0, 0) << QSizeF(1, 1);
        QTest::newRow("fast to the right") << QPointF(20, 0) << QSizeF(1 - 0.4, 1 + 0.24);
        QTest::newRow("fast to the left") << QPointF(-20, 0) << QSizeF(1 - 0.4, 1 + 0.24);
        QTest::newRow("slowly to the right") << QPointF(5, 0) << QSizeF(1 - 0.2, 1 + 0.12);
        QTest::newRow("fast downwards") << QPointF(0, 12) << QSizeF(1 + 0.24, 1 - 0.4);
    }

    void jelly()
    {
        QFETCH(QPointF, velocity);
        QFETCH(QSizeF, scale);
        const QSizeF jelly = tabbar::buildJellyTransform(velocity);
        QCOMPARE(jelly.width(), scale.width());
        QCOMPARE(jelly.height(), scale.height());
    }

    // Five slots, the compose action in the middle, the current slot 0.
    void dragEndSelects_data()
    {
        // If the selector accepts the release slot, the thumb stays there. When it refuses slot 2,
        // the thumb goes back to slot 0 at -1. Releasing on the current slot never asks, so
        // askedSlot keeps its -1.
        QTest::addColumn<double>("releaseAt");
        QTest::addColumn<int>("asked");
        QTest::addColumn<double>("thumb");
        QTest::newRow("second cell") << 150.0 << 1 << -0.5;
        QTest::newRow("beyond the right end") << 640.0 << 4 << 1.0;
        QTest::newRow("the action returns") << 250.0 << 2 << -1.0;
        QTest::newRow("the current slot asks nothing") << 30.0 << -1 << -1.0;
    }

    void dragEndSelects()
    {
        QFETCH(double, releaseAt);
        QFETCH(int, asked);
        QFETCH(double, thumb);

        TabIndicatorState indicator;
        indicator.setLayout(0, 5);
        // The selector records every slot it is asked about and refuses only slot 2, the compose
        // cell.
        int askedSlot = -1;
        indicator.setSlotSelector([&askedSlot](int slot) {
            askedSlot = slot;
            return slot != 2;
        });
        indicator.press(50, 500);
        QVERIFY(indicator.isDown());
        indicator.drag(releaseAt, 500);
        QVERIFY(indicator.isDragging());
        indicator.release();
        QVERIFY(!indicator.isDown());
        QVERIFY(!indicator.isDragging());
        QCOMPARE(askedSlot, asked);
        QCOMPARE(indicator.x(), thumb);
    }

    void cancelReturnsToTheCurrentSlot()
    {
        // The drag ends near slot 0, but cancel puts the thumb back on the current slot 3 of 5,
        // which is -1 + 2 * 3/4 = 0.5.
        TabIndicatorState indicator;
        indicator.setLayout(3, 5);
        indicator.press(450, 500);
        indicator.drag(20, 500);
        indicator.cancel();
        QCOMPARE(indicator.x(), 0.5);
        QVERIFY(!indicator.isDown());
        QVERIFY(!indicator.isDragging());
    }

    void thumbFollowsTheCurrentSlot()
    {
        // setLayout recomputes x from the new slot count even though the slot stays the same: slot
        // 1 moves from -0.5 of five to 0 of three.
        TabIndicatorState indicator;
        indicator.setLayout(1, 5);
        QCOMPARE(indicator.x(), -0.5);
        indicator.setLayout(1, 3);
        QCOMPARE(indicator.x(), 0.0);
    }

    // Lifted while held, and after release until the drawn thumb is near its slot.
    void liftedWhileHeldOrFar()
    {
        // After cancel the thumb is on slot 0 (-1), but the shown x of 0.9 is still far off, so
        // pressed() stays true. At -0.75 the thumb is near enough and it drops. That gives exactly
        // two pressedChanged emissions, one up and one down.
        TabIndicatorState indicator;
        indicator.setLayout(0, 5);
        indicator.setShownX(-1.0);
        QSignalSpy lifted(&indicator, &TabIndicatorState::pressedChanged);
        QVERIFY(!indicator.pressed());
        indicator.press(50, 500);
        QVERIFY(indicator.pressed());
        indicator.drag(450, 500);
        indicator.setShownX(0.9);
        indicator.cancel();
        QVERIFY(indicator.pressed());
        indicator.setShownX(-0.75);
        QVERIFY(!indicator.pressed());
        QCOMPARE(lifted.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestTabBarGeometry)
#include "tst_tab_bar_geometry.moc"
