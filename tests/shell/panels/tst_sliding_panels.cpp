/*
 * Tests the sliding panel stack and the rules behind it: when a window is multi-panel, panel
 * widths and peeks, resting positions, damped drag offsets, snapping at drag end, and the
 * direction decision of a pan gesture. The pure rules are called directly on PanelLayoutDelegate
 * and DirectionalPanGestureRecognizer. Stack behaviour goes through a Stack fixture, which puts a
 * SlidingPanelStack in a window, builds a ClickCountingPage per id and records each requested pop.
 * Several tests wait until motion ends and then compare each panel's left with
 * PanelLayoutDelegate's resting left for the new top.
 */
#include "shell/panels/DirectionalPanGestureRecognizer.h"
#include "shell/panels/PanelLayoutDelegate.h"
#include "shell/panels/SlidingPanelStack.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace tavlo;
using Decision = DirectionalPanGestureRecognizer::Decision;

namespace {

// A page that counts the clicks it gets, as a page's own controls would;
// one that keeps its grab stands for a slider or a swiped row.
class ClickCountingPage : public QQuickItem {
public:
    // Accepting the left button makes presses and releases reach this item.
    ClickCountingPage() { setAcceptedMouseButtons(Qt::LeftButton); }
    int clicks = 0;
    bool keepsGrab = false;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // setKeepMouseGrab asks that ancestors filtering mouse events do not steal the grab this
        // press takes.
        setKeepMouseGrab(keepsGrab);
        event->accept();
    }
    // Only a release that follows an accepted press reaches here, so this counts whole clicks.
    void mouseReleaseEvent(QMouseEvent*) override { ++clicks; }
};

// Ids are letters by depth, so three entries are a, b and c at depths 0 to 2.
QList<PanelEntry> entries(int count)
{
    QList<PanelEntry> panels;
    for (int depth = 0; depth < count; ++depth)
        panels.append(PanelEntry {.id = QString(QChar(u'a' + depth)), .depth = depth});
    return panels;
}

// A stack of the given width whose pages count their builds and clicks.
struct Stack {
    explicit Stack(double width, int count = 0)
    {
        window.resize(int(width), 800);
        stack.setParentItem(window.contentItem());
        stack.setSize({width, 800});
        // Counts builds per id and keeps a plain pointer to each page, while the stack receives
        // ownership through the unique_ptr.
        stack.setBuilder([this](const PanelEntry& entry) {
            ++builds[entry.id];
            auto page = std::make_unique<ClickCountingPage>();
            pages[entry.id] = page.get();
            return page;
        });
        stack.setOnPopToDepth([this](int depth) { popped.append(depth); });
        if (count > 0)
            stack.setPanels(entries(count));
    }

    // Maps index to id through a fresh entries list, so this assumes the stack holds exactly those
    // entries.
    double left(int index) const { return stack.currentLeft(entries(stack.count()).at(index).id); }
    void drag(int index, double dx, double velocity)
    {
        // Grabs the panel 100 points inside its current left, moves it by dx, and releases it at
        // velocity, all at once.
        stack.beginDrag(index, left(index) + 100);
        stack.updateDrag(dx);
        stack.endDrag(velocity);
    }

    // Declared before stack, so the stack is destroyed first, while the window's content item
    // still exists.
    QQuickWindow window;
    SlidingPanelStack stack;
    QHash<QString, int> builds;
    QHash<QString, ClickCountingPage*> pages;
    QList<int> popped;
};

} // namespace

class TestSlidingPanels : public QObject {
    Q_OBJECT

private slots:
    // Width 595 is the least that counts, and the aspect ratio matters too: 900 x 450 (2.0) is
    // multi-panel, while 1000 x 450 (2.22) and 900 x 413 (about 2.18) are not.
    void multiPanelMode_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<bool>("multi");
        QTest::newRow("594 wide") << QSizeF(594, 800) << false;
        QTest::newRow("595 x 480") << QSizeF(595, 480) << true;
        QTest::newRow("1000 x 450, ratio 2.22") << QSizeF(1000, 450) << false;
        QTest::newRow("900 x 450, ratio 2.0") << QSizeF(900, 450) << true;
        QTest::newRow("900 x 413") << QSizeF(900, 413) << false;
        QTest::newRow("1280 x 800") << QSizeF(1280, 800) << true;
    }
    void multiPanelMode()
    {
        QFETCH(QSizeF, window);
        QFETCH(bool, multi);
        QCOMPARE(PanelLayoutDelegate::isMultiPanelMode(window), multi);
    }

    // Below 595 one panel fills the span. 595 gives 375 and 700 gives 480, 220 less than the span
    // in both, and wider spans stay at 480. The last row's 1540 minus two insets of 20 is a 1500
    // span.
    void widthsAndPeeks_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("leftInset");
        QTest::addColumn<double>("panelWidth");
        QTest::addColumn<int>("peeks");
        QTest::newRow("compact span fills") << 500.0 << 0.0 << 500.0 << 1;
        QTest::newRow("span 595") << 595.0 << 0.0 << 375.0 << 1;
        QTest::newRow("span 700") << 700.0 << 0.0 << 480.0 << 1;
        QTest::newRow("span 1280") << 1280.0 << 0.0 << 480.0 << 10;
        QTest::newRow("span 1500 inside insets") << 1540.0 << 20.0 << 480.0 << 14;
    }
    void widthsAndPeeks()
    {
        QFETCH(double, width);
        QFETCH(double, leftInset);
        QFETCH(double, panelWidth);
        QFETCH(int, peeks);
        const PanelLayoutDelegate layout(width, leftInset, leftInset);
        QCOMPARE(layout.panelWidth(), panelWidth);
        QCOMPARE(layout.peeks(), peeks);
    }

    // At 1280 with three panels and the top last, the top ends flush at 800 + 480 = 1280. With the
    // top in the middle it ends at 744 + 480 = 1224, and the third peeks from 1224. At 650 the
    // second rests at 594, and docking moves the root from 164 to 220. Compact panels sit a full
    // width apart, with the top at 0.
    void restingLefts_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("docked");
        QTest::addColumn<QList<double>>("lefts");
        QTest::newRow("lone root by the sidebar") << 1280.0 << 0 << 1 << false << QList<double> {220};
        QTest::newRow("three, top last") << 1280.0 << 2 << 3 << false << QList<double> {70, 320, 800};
        QTest::newRow("three, top middle, one peeking") << 1280.0 << 1 << 3 << false << QList<double> {264, 744, 1224};
        QTest::newRow("narrow root with a peek") << 650.0 << 0 << 2 << false << QList<double> {164, 594};
        QTest::newRow("narrow root docked") << 650.0 << 0 << 2 << true << QList<double> {220, 594};
        QTest::newRow("compact") << 500.0 << 1 << 3 << false << QList<double> {-500, 0, 500};
    }
    void restingLefts()
    {
        QFETCH(double, width);
        QFETCH(int, top);
        QFETCH(int, count);
        QFETCH(bool, docked);
        QFETCH(QList<double>, lefts);
        const PanelLayoutDelegate layout(width, 0, 0);
        for (int index = 0; index < count; ++index)
            QCOMPARE(layout.restingLeft(index, top, count, docked), lefts.at(index));
    }

    // Backward moves of the top apply in full; forward moves keep 0.3, so -100 gives -30. A
    // covered root keeps 0.1 to the right. A lone root moves freely through its 56 points of room
    // (220 - 164), then keeps 0.1 beyond: 100 gives 56 + 44 * 0.1 = 60.4.
    void appliedOffsets_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("top");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("applied");
        QTest::newRow("back is free") << 2 << 2 << 100.0 << 100.0;
        QTest::newRow("forward resists") << 2 << 1 << -100.0 << -30.0;
        QTest::newRow("root under others, right") << 0 << 1 << 100.0 << 10.0;
        QTest::newRow("root under others, left") << 0 << 1 << -100.0 << -30.0;
        QTest::newRow("lone root within its room") << 0 << 0 << 30.0 << 30.0;
        QTest::newRow("lone root beyond docking") << 0 << 0 << 100.0 << 56.0 + 44 * 0.1;
        QTest::newRow("lone root beyond its default") << 0 << 0 << -100.0 << -30.0;
    }
    void appliedOffsets()
    {
        QFETCH(int, target);
        QFETCH(int, top);
        QFETCH(double, x);
        QFETCH(double, applied);
        // 650 wide with two panels: the root rests at 164 and docks at 220.
        QVERIFY(std::abs(PanelLayoutDelegate(650, 0, 0).appliedOffset(target, top, 2, false, x) - applied) < 1e-9);
    }

    // 260 points snaps at any speed. At 261 a snap needs a speed toward the target of at least
    // 783, three times 261; any speed away from it never snaps.
    void snapTest_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("260 away") << 0.0 << 260.0 << 0.0 << true;
        QTest::newRow("261 away, slow") << 0.0 << 261.0 << 0.0 << false;
        QTest::newRow("261 away, three times a second") << 0.0 << 261.0 << 783.0 << true;
        QTest::newRow("261 away, just slower") << 0.0 << 261.0 << 782.0 << false;
        QTest::newRow("fast the other way") << 0.0 << 261.0 << -2000.0 << false;
        QTest::newRow("leftwards fling") << 261.0 << 0.0 << -783.0 << true;
    }
    void snapTest()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, velocity);
        QFETCH(bool, snaps);
        QCOMPARE(PanelLayoutDelegate::shouldSnap(from, to, velocity), snaps);
    }

    // (5, 5) stays within the slop, while (8, 0) decides. The rest straddle 30 degrees from
    // horizontal in either direction: 5.7/10 is just under tan 30 (about 0.577), and 5.8/10 is
    // just over.
    void gestureDecision_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<Decision>("decision");
        QTest::newRow("within the slop") << QPointF(5, 5) << Decision::Undecided;
        QTest::newRow("flat") << QPointF(8, 0) << Decision::Accepted;
        QTest::newRow("just under 30 degrees") << QPointF(-10, 5.7) << Decision::Accepted;
        QTest::newRow("just over 30 degrees") << QPointF(10, 5.8) << Decision::Rejected;
        QTest::newRow("vertical") << QPointF(0, 10) << Decision::Rejected;
    }
    void gestureDecision()
    {
        QFETCH(QPointF, delta);
        QFETCH(Decision, decision);
        QCOMPARE(DirectionalPanGestureRecognizer::decide(delta), decision);
        DirectionalPanGestureRecognizer recognizer;
        recognizer.start({100, 100}, 0);
        QCOMPARE(recognizer.move(QPointF(100, 100) + delta, 16), decision);
        // Decided once: a later turn does not change it.
        if (decision != Decision::Undecided)
            QCOMPARE(recognizer.move({100, 400}, 32), decision);
    }

    // Rows at 1280 start with three panels. Dragging the top (800) back by 164 leaves it at 964,
    // exactly 260 short of its 1224 rest under top 1, so it goes back; 163 leaves 261, which needs
    // a speed of 783. Nudging the peeking third right by 10 pops to depth 1. At 650, dragging the
    // root 30 docks it.
    void dragEndDecisions_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<int>("topAfter");
        QTest::addColumn<QList<int>>("popped");
        QTest::addColumn<bool>("docked");
        QTest::newRow("back within 260") << 1280.0 << 3 << 2 << 2 << 164.0 << 0.0 << 1 << QList<int> {} << false;
        QTest::newRow("261 short stays") << 1280.0 << 3 << 2 << 2 << 163.0 << 0.0 << 2 << QList<int> {} << false;
        QTest::newRow("261 short, fast enough") << 1280.0 << 3 << 2 << 2 << 163.0 << 783.0 << 1 << QList<int> {} << false;
        QTest::newRow("peeking pulled slowly stays") << 1280.0 << 3 << 1 << 2 << -300.0 << 0.0 << 1 << QList<int> {} << false;
        QTest::newRow("peeking pulled by a fling") << 1280.0 << 3 << 1 << 2 << -300.0 << -1100.0 << 2 << QList<int> {} << false;
        QTest::newRow("peeking thrown away") << 1280.0 << 3 << 1 << 2 << 10.0 << 0.0 << 1 << QList<int> {1} << false;
        QTest::newRow("lone wide root stays") << 1280.0 << 1 << 0 << 0 << 100.0 << 0.0 << 0 << QList<int> {} << false;
        QTest::newRow("narrow root docks") << 650.0 << 2 << 0 << 0 << 30.0 << 0.0 << 0 << QList<int> {} << true;
    }
    void dragEndDecisions()
    {
        QFETCH(double, width);
        QFETCH(int, count);
        QFETCH(int, top);
        QFETCH(int, target);
        QFETCH(double, dx);
        QFETCH(double, velocity);
        QFETCH(int, topAfter);
        QFETCH(QList<int>, popped);
        QFETCH(bool, docked);
        Stack stack(width, count);
        stack.stack.bringForward(top);
        // Waiting for motion to end makes each drag start from the resting lefts of the chosen
        // top.
        QTRY_VERIFY(!stack.stack.isMoving());
        stack.drag(target, dx, velocity);
        QCOMPARE(stack.stack.topIndex(), topAfter);
        QCOMPARE(stack.popped, popped);
        QCOMPARE(stack.stack.isRootDocked(), docked);
        // Everything comes to rest where the new top wants it.
        QTRY_VERIFY(!stack.stack.isMoving());
        const PanelLayoutDelegate layout(width, 0, 0);
        for (int index = 0; index < count; ++index)
            QVERIFY(std::abs(stack.left(index) - layout.restingLeft(index, topAfter, count, docked)) < 1);
    }

    // At 1280 the two-panel lefts are 220 and 700, and c stays at 800 while it leaves.
    void removedPanelsLeaveAndMayComeBack()
    {
        Stack stack(1280, 3);
        stack.stack.setPanels(entries(1));
        QVERIFY(stack.stack.isExiting("b"));
        QVERIFY(stack.stack.isExiting("c"));
        QCOMPARE(stack.stack.currentLeft("c"), 800);
        // b comes back while it leaves: same page, no exit.
        stack.stack.setPanels(entries(2));
        QVERIFY(!stack.stack.isExiting("b"));
        QVERIFY(stack.stack.isExiting("c"));
        QTRY_VERIFY(!stack.stack.isMoving());
        QVERIFY(!stack.stack.isExiting("c"));
        QVERIFY(!stack.stack.pageOf("c"));
        // b kept its page: built only once.
        QCOMPARE(stack.builds.value("b"), 1);
        QCOMPARE(stack.left(1), 700);

        // For a picture: at rest at once.
        stack.stack.setPanels(entries(1));
        // completeMotion skips the animation, so b's page is gone and the root is at 220 at once.
        stack.stack.completeMotion();
        QVERIFY(!stack.stack.isMoving());
        QVERIFY(!stack.stack.pageOf("b"));
        QCOMPARE(stack.left(0), 220);
    }

    void coveredPanelsAreDimmedAndTakeNoInput()
    {
        // 900 wide, three panels: the root lies under the second.
        Stack stack(900, 3);
        QVERIFY(!stack.stack.takesInput("a"));
        // The covered root gets a dim of 0.05 and takes no input, while the uncovered b has none.
        QCOMPARE(stack.stack.dimOf("a"), 0.05);
        QVERIFY(stack.stack.takesInput("b"));
        QCOMPARE(stack.stack.dimOf("b"), 0.0);
        QVERIFY(stack.stack.takesInput("c"));

        // A peeking strip takes no input either.
        stack.stack.bringForward(1);
        QTRY_VERIFY(!stack.stack.isMoving());
        QVERIFY(!stack.stack.takesInput("c"));
        QVERIFY(stack.stack.takesInput("b"));
    }

    void clicksReachOnlyPanelsThatTakeInput()
    {
        // With top 1 at 1280, b spans 744 to 1224 and c peeks from 1224, so x 900 lands on b and x
        // 1250 lands on c's strip.
        Stack stack(1280, 3);
        stack.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack.window));
        stack.stack.bringForward(1);
        QTRY_VERIFY(!stack.stack.isMoving());

        QTest::mouseClick(&stack.window, Qt::LeftButton, {}, QPoint(900, 400));
        QCOMPARE(stack.pages.value("b")->clicks, 1);
        QCOMPARE(stack.stack.topIndex(), 1);

        // The peeking strip: the click brings it forward, its page gets nothing.
        QTest::mouseClick(&stack.window, Qt::LeftButton, {}, QPoint(1250, 400));
        QCOMPARE(stack.pages.value("c")->clicks, 0);
        QCOMPARE(stack.stack.topIndex(), 2);
    }

    void horizontalSwipesMoveThePanelsAsADrag()
    {
        Stack stack(1280, 3);
        stack.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack.window));
        // Sends a wheel event at x 900 (on c, the top) with the given pixel delta, twice that as
        // angle delta, and a scroll phase.
        const auto swipe = [&](QPoint pixels, Qt::ScrollPhase phase) {
            QWheelEvent wheel(QPointF(900, 300), QPointF(900, 300), pixels, pixels * 2, Qt::NoButton,
                Qt::NoModifier, phase, false);
            QCoreApplication::sendEvent(&stack.window, &wheel);
        };
        // Mostly vertical: the page's scroll, not the panels'.
        swipe({10, 80}, Qt::ScrollUpdate);
        QVERIFY(!stack.stack.isDragging());
        // Four sideways steps of 60 drag c by 240, from 800 to 1040.
        for (int step = 0; step < 4; ++step)
            swipe({60, 0}, Qt::ScrollUpdate);
        QVERIFY(stack.stack.isDragging());
        QCOMPARE(stack.left(2), 1040);
        // Ending the scroll releases at 1040, 184 from c's 1224 rest under top 1 and within 260,
        // so the stack goes back.
        swipe({0, 0}, Qt::ScrollEnd);
        QVERIFY(!stack.stack.isDragging());
        QCOMPARE(stack.stack.topIndex(), 1);
    }

    void pointerDragsOnlyMostlySideways_data()
    {
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<bool>("pageKeepsGrab");
        QTest::addColumn<int>("topAfter");
        QTest::newRow("sideways goes back") << QPoint(40, 5) << false << 1;
        QTest::newRow("steep is the page's") << QPoint(40, 30) << false << 2;
        QTest::newRow("a control keeping its grab") << QPoint(40, 5) << true << 2;
    }
    // Eight steps from (900, 200), on top panel c: 40 sideways with 5 down is under 30 degrees,
    // and 320 in total goes back. 40 with 30 down is about 37 degrees, so the stack stays. A page
    // keeping its grab also keeps the stack still.
    void pointerDragsOnlyMostlySideways()
    {
        QFETCH(QPoint, step);
        QFETCH(bool, pageKeepsGrab);
        QFETCH(int, topAfter);
        Stack stack(1280, 3);
        stack.pages.value("c")->keepsGrab = pageKeepsGrab;
        stack.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack.window));
        QPoint at(900, 200);
        QTest::mousePress(&stack.window, Qt::LeftButton, {}, at);
        for (int move = 0; move < 8; ++move) {
            at += step;
            QTest::mouseMove(&stack.window, at, 16);
        }
        QTest::mouseRelease(&stack.window, Qt::LeftButton, {}, at, 16);
        QCOMPARE(stack.stack.topIndex(), topAfter);
    }
};

QTEST_MAIN(TestSlidingPanels)
#include "tst_sliding_panels.moc"
