/*
 * Tests the trimmer strip's geometry through a TrimGeometry laid out over a 400 px strip: which
 * touch grabs which handle, how drags are bounded, when the strip scrolls and how auto-scroll
 * ends. Every case starts from layOut(width, duration). dragStart then decides between a handle,
 * the selection's centre or the strip itself. Later dragUpdate or autoScrollStep calls move that
 * same choice. Positions go in with TrimGeometry::handlePadding added, as a touch reaches it. The
 * last case checks TrimmerViewState's time label.
 */
#include "trimmer/TrimGeometry.h"
#include "trimmer/TrimmerViewState.h"

#include <QTest>

using namespace tavlo;

// Registers EditorDragType with Qt's meta-type system; without this,
// QTest::addColumn<EditorDragType> and QFETCH cannot carry it as row data.
Q_DECLARE_METATYPE(EditorDragType)

class TrimGeometryTest : public QObject {
    Q_OBJECT

    // A strip 400 px wide over a video; x is a touch with the handle padding.
    static TrimGeometry strip(qint64 durationMs, double width = 400)
    {
        TrimGeometry geometry;
        // Every geometry query depends on this layout; each case gets a fresh strip, so no drag
        // state carries over from another case.
        geometry.layOut(width, durationMs);
        return geometry;
    }
    // Callers give positions in strip coordinates, and the padding shifts them to the coordinates
    // dragStart and dragUpdate take.
    static double touch(double position) { return position + TrimGeometry::handlePadding; }

private slots:
    void longVideosScroll_data()
    {
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("25 s") << qint64(25000) << false;
        QTest::newRow("29.999 s") << qint64(29999) << false;
        // The boundary sits at exactly 30000 ms: 29999 ms stays fixed while 30000 ms scrolls.
        QTest::newRow("30 s") << qint64(30000) << true;
    }

    void longVideosScroll()
    {
        QFETCH(qint64, durationMs);
        QFETCH(bool, scrolls);
        QCOMPARE(strip(durationMs).isScrollable(), scrolls);
    }

    void aShortVideoIsSelectedWhole()
    {
        const TrimGeometry geometry = strip(5000);
        QCOMPARE(geometry.startPos(), 0.0);
        QCOMPARE(geometry.endPos(), 400.0);
        QCOMPARE(geometry.startMs(), 0);
        QCOMPARE(geometry.endMs(), 5000);
        // A 5 s video over 400 px is 0.08 px per ms, so the shortest selection of 80 px is one
        // second.
        QCOMPARE(geometry.shortestSelection(), 80.0);
    }

    void aLongerVideoSelectsTenSeconds()
    {
        const TrimGeometry geometry = strip(20000);
        // At 20 s over 400 px, 0.02 px per ms, the ten seconds selected span 200 px.
        QCOMPARE(geometry.endPos(), 200.0);
        QCOMPARE(geometry.endMs(), 10000);
    }

    void touchesTakeTheirZone_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<EditorDragType>("type");
        // A 20 s video: the selection runs from 0 to 200 px.
        QTest::newRow("the start handle") << 10.0 << true << EditorDragType::left;
        QTest::newRow("inside near the start") << 24.0 << true << EditorDragType::left;
        QTest::newRow("the middle") << 100.0 << true << EditorDragType::center;
        QTest::newRow("the end handle") << 190.0 << true << EditorDragType::right;
        // The end handle's zone reaches 38 px past the selection's end at 200 px; 239 px falls
        // outside it.
        QTest::newRow("38 px beyond the end") << 238.0 << true << EditorDragType::right;
        QTest::newRow("39 px beyond the end") << 239.0 << false << EditorDragType::left;
        QTest::newRow("far outside") << 350.0 << false << EditorDragType::left;
    }

    void touchesTakeTheirZone()
    {
        QFETCH(double, position);
        QFETCH(bool, taken);
        QFETCH(EditorDragType, type);
        TrimGeometry geometry = strip(20000);
        QCOMPARE(geometry.dragStart(touch(position)), taken);
        if (taken)
            QCOMPARE(geometry.dragType(), type);
        // Nothing outside the selection moves.
        if (!taken) {
            // An update after a refused start moves nothing, so the end stays at 200 px.
            QVERIFY(!geometry.dragUpdate(-50, touch(position - 50)));
            QCOMPARE(geometry.endPos(), 200.0);
        }
    }

    void theSelectionStaysAtLeastOneSecond()
    {
        TrimGeometry geometry = strip(5000);
        // 395 px is near the end at 400 px, so this grabs the end handle.
        QVERIFY(geometry.dragStart(touch(395)));
        // The delta counts from the last accepted position: the end goes from 400 to 160 px, and
        // 160 / 0.08 gives 2000 ms.
        QVERIFY(geometry.dragUpdate(-240, touch(155)));
        QCOMPARE(geometry.endMs(), 2000);
        // 1 s is 80 px: a move to 70 px long is refused whole.
        QVERIFY(!geometry.dragUpdate(-90, touch(5)));
        // 160 − 80 leaves the end at 80 px, exactly one second, which is still allowed.
        QVERIFY(geometry.dragUpdate(-80, touch(15)));
        QCOMPARE(geometry.endMs() - geometry.startMs(), 1000);
    }

    void theSelectionStaysInsideTheStrip()
    {
        TrimGeometry geometry = strip(20000);
        QVERIFY(geometry.dragStart(touch(100)));
        // Moving the centre by 250 px would push the end from 200 to 450 px, past the 400 px
        // strip, so the move is refused rather than clipped.
        QVERIFY(!geometry.dragUpdate(250, touch(350)));
        QVERIFY(geometry.dragUpdate(200, touch(300)));
        QCOMPARE(geometry.startMs(), 10000);
        QCOMPARE(geometry.endMs(), 20000);
        // The selection now spans 200 to 400 px; its centre at 300 px is 300 / 400 = 0.75 of the
        // width.
        QCOMPARE(geometry.centreFraction(), 0.75);
    }

    void aScrollingStripIsDraggedFromOutsideTheSelection()
    {
        // 60 s on 400 px: 19 thumbnails, 836 px long, 436 px of scroll.
        TrimGeometry geometry = strip(60000);
        QCOMPARE(geometry.stripLength(), 836.0);
        QCOMPARE(geometry.endMs(), 10000);
        // 350 px lies beyond the selection, which covers only 10 s, and outside the end handle's
        // zone. The start is refused, yet the strip itself is now being dragged.
        QVERIFY(!geometry.dragStart(touch(350)));
        QVERIFY(geometry.draggingStrip());
        // A 1000 px pull exceeds the 436 px of scroll; the offset stops at the extent.
        QVERIFY(geometry.dragUpdate(-1000, touch(0)));
        QCOMPARE(geometry.scrollOffset(), geometry.scrollExtent());
        // All scrolled: the selection's start lies 30 s before the end of the area.
        QCOMPARE(geometry.startMs(), 60000 - TrimGeometry::areaDurationMs);
    }

    void autoScrollStaysWithinTheStrip()
    {
        TrimGeometry geometry = strip(60000);
        QVERIFY(geometry.dragStart(touch(100)));
        // Dragging the centre right to 360 px brings the selection against the strip's right side,
        // which asks for auto-scroll toward the end.
        QVERIFY(geometry.dragUpdate(260, touch(360)));
        QCOMPARE(geometry.autoScrollWanted(), TrimGeometry::AutoScroll::towardEnd);
        int steps = 0;
        // Each step returns whether it moved; the loop ends once scrolling hits the extent, so the
        // test cannot spin forever on a bounded strip.
        while (geometry.autoScrollStep(TrimGeometry::AutoScroll::towardEnd))
            ++steps;
        QVERIFY(steps > 0);
        QCOMPARE(geometry.scrollOffset(), geometry.scrollExtent());
        QVERIFY(geometry.endMs() <= 60000);
    }

    void aStripWithoutWidthHasNoFractionProblems()
    {
        // With zero width there is no pixel scale at all; the test expects zero times and a centre
        // fraction of 0.5.
        TrimGeometry geometry = strip(60000, 0);
        QCOMPARE(geometry.startMs(), 0);
        QCOMPARE(geometry.endMs(), 0);
        QCOMPARE(geometry.centreFraction(), 0.5);
    }

    void theRangeLabelReadsMinutesAndSeconds()
    {
        QCOMPARE(TrimmerViewState::timeLabel(3000) + " - " + TrimmerViewState::timeLabel(8000),
            QStringLiteral("00:03 - 00:08"));
        // 3723000 ms is 1 h 2 min 3 s; the expected "02:03" carries no hour.
        QCOMPARE(TrimmerViewState::timeLabel(3723000), QStringLiteral("02:03"));
    }
};

QTEST_GUILESS_MAIN(TrimGeometryTest)
#include "tst_trim_geometry.moc"
