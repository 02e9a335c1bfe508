/*
 * Tests how an arrangement is chosen for each widget family. candidateArrangements lists layouts
 * from the fullest to the sparest. firstFitting picks the first layout whose measured height fits,
 * and chooseArrangement combines the two with measured heights. Each row gives a header height,
 * cell heights, the room available and the expected arrangement, read as text lines per status,
 * statuses shown and rows in the left column.
 */
#include "WidgetArrangement.h"

#include <QTest>

using namespace tavlo;

// QTest data columns of these custom types need them registered as metatypes, or addColumn does
// not compile.
Q_DECLARE_METATYPE(WidgetArrangement)
Q_DECLARE_METATYPE(MeasuredHeights)

class TestWidgetArrangement : public QObject {
    Q_OBJECT

private slots:
    void firstFitting_data()
    {
        QTest::addColumn<QList<qreal>>("heights");
        QTest::addColumn<qreal>("available");
        QTest::addColumn<qsizetype>("chosen");
        QTest::newRow("fullest fits") << QList<qreal> {100, 80, 60} << qreal(138) << qsizetype(0);
        // Heights run fullest first, and a height equal to the room still fits. At 138 available,
        // 150 is too tall and 138 fits exactly, so index 1 is chosen.
        QTest::newRow("exactly fits") << QList<qreal> {150, 138, 60} << qreal(138) << qsizetype(1);
        QTest::newRow("third fits") << QList<qreal> {150, 140, 60} << qreal(138) << qsizetype(2);
        // When nothing fits, the sparest candidate (the last index) is still chosen. Only an empty
        // list gives -1.
        QTest::newRow("none fits: sparest") << QList<qreal> {300, 200} << qreal(138) << qsizetype(1);
        QTest::newRow("no candidates") << QList<qreal> {} << qreal(138) << qsizetype(-1);
    }

    void firstFitting()
    {
        QFETCH(QList<qreal>, heights);
        QFETCH(qreal, available);
        QFETCH(qsizetype, chosen);
        QCOMPARE(tavlo::firstFitting(heights, available), chosen);
    }

    void choose_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("statuses");
        QTest::addColumn<MeasuredHeights>("heights");
        QTest::addColumn<qreal>("available");
        QTest::addColumn<WidgetArrangement>("expected");
        // There is one cell height per small candidate, from 8 text lines down to 2, matching the
        // seven candidates checked below. The small family passes no per-status heights.
        const QList<qreal> smallCells {200, 180, 160, 140, 120, 100, 80};
        // 20 + 8 + 120 = 148 fits at 4 lines; 5 lines would need 168.
        QTest::newRow("small: the most lines that fit")
            << int(WidgetFamily::Small) << 1 << MeasuredHeights {20, smallCells, {}} << qreal(150)
            << WidgetArrangement {4, 1, 0};
        // At 50 available, even the 80 of two lines plus the header overflows, so the sparest
        // candidate, two lines, is taken.
        QTest::newRow("small: two lines when nothing fits")
            << int(WidgetFamily::Small) << 1 << MeasuredHeights {20, smallCells, {}} << qreal(50)
            << WidgetArrangement {2, 1, 0};
        // 20 + 8 + 50 + 8 + 50 = 136 fits; a third cell does not.
        QTest::newRow("medium: two of three")
            << int(WidgetFamily::Medium) << 3 << MeasuredHeights {20, {}, {50, 50, 50}} << qreal(138)
            << WidgetArrangement {2, 2, 0};
        QTest::newRow("large: all when few")
            << int(WidgetFamily::Large) << 2 << MeasuredHeights {20, {}, {50, 50}} << qreal(350)
            << WidgetArrangement {2, 2, 0};
        // The 200 cell is third: 20 + 8 + 50 + 8 + 50 + 8 + 200 = 344 fits in 350 with three
        // statuses, and a fourth would need 402.
        QTest::newRow("large: a tall cell leaves less room")
            << int(WidgetFamily::Large) << 9 << MeasuredHeights {20, {}, {50, 50, 200, 50, 50}} << qreal(350)
            << WidgetArrangement {2, 3, 0};
        // The left column takes the extra status of an odd count, and rows equals the left
        // column's length: 5 statuses give 3 rows, 1 gives 1.
        QTest::newRow("extra large: 5 split 3 + 2")
            << int(WidgetFamily::ExtraLarge) << 5 << MeasuredHeights {20, {}, {50, 50, 50, 50, 50}}
            << qreal(350) << WidgetArrangement {2, 5, 3};
        QTest::newRow("extra large: 1 in the left column")
            << int(WidgetFamily::ExtraLarge) << 1 << MeasuredHeights {20, {}, {50}} << qreal(350)
            << WidgetArrangement {2, 1, 1};
        // Rows of 50: 20 + 8 + 5 * 50 + 4 * 8 = 310 fits, 6 rows would need 368.
        QTest::newRow("extra large: rows that fit")
            << int(WidgetFamily::ExtraLarge) << 18 << MeasuredHeights {20, {}, QList<qreal>(18, 50)}
            << qreal(350) << WidgetArrangement {2, 10, 5};
    }

    void choose()
    {
        QFETCH(int, family);
        QFETCH(int, statuses);
        QFETCH(MeasuredHeights, heights);
        QFETCH(qreal, available);
        QFETCH(WidgetArrangement, expected);
        const WidgetArrangement chosen
            = chooseArrangement(WidgetFamily(family), statuses, heights, available);
        QCOMPARE(chosen.textLimit, expected.textLimit);
        QCOMPARE(chosen.statuses, expected.statuses);
        QCOMPARE(chosen.rows, expected.rows);
    }

    void candidatesRunFromFullestToSparest()
    {
        // Small candidates vary only the text limit, from eight lines down to two, for its one
        // status.
        const QList<WidgetArrangement> small = candidateArrangements(WidgetFamily::Small, 1);
        QCOMPARE(small.size(), 7);
        QCOMPARE(small.first().textLimit, 8);
        QCOMPARE(small.last().textLimit, 2);
        // Portrait candidates vary the status count from all 14 down to one. With no statuses, the
        // medium family has no candidate at all.
        const QList<WidgetArrangement> portrait = candidateArrangements(WidgetFamily::ExtraLargePortrait, 14);
        QCOMPARE(portrait.size(), 14);
        QCOMPARE(portrait.first().statuses, 14);
        QCOMPARE(portrait.last().statuses, 1);
        QVERIFY(candidateArrangements(WidgetFamily::Medium, 0).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWidgetArrangement)
#include "tst_widget_arrangement.moc"
