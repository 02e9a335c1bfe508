/*
 * Pins the behaviour of timeline row actions, swipe release, action icon scaling and keyboard
 * navigation through Qt Test data-driven cases. Each `_data` slot builds a table, and its matching
 * slot fetches one row at a time, calls the code under test and compares the result with the row's
 * expected value. Two tests drive instances through setters and signal spies. The rest call static
 * functions with plain numbers, so each row is a worked example of the rule it checks.
 */
#include "screens/timeline/SlidableActionScale.h"
#include "screens/timeline/StatusRowActions.h"
#include "screens/timeline/TimelineKeys.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

// Registers the two enums with the meta-type system so QTest::addColumn and QFETCH can carry them
// inside QVariant table cells.
Q_DECLARE_METATYPE(tavlo::SwipeRelease::Outcome)
Q_DECLARE_METATYPE(tavlo::TimelineKeys::Action)

namespace {

// Builds one list item from minimal status JSON whose author id, unique id and screen name all
// come from userId; the status id and text stay fixed because only the author matters to these
// tests.
StatusListItem itemBy(const QString& userId)
{
    return StatusListItem(Status::fromJson(QJsonObject {
        {"id", "s1"},
        {"rawid", 1},
        {"text", "hello"},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"user", QJsonObject {{"id", userId}, {"unique_id", "~" + userId}, {"screen_name", userId}}},
    }));
}

// Unwraps the QVariant list that kinds() returns into typed kinds so QCOMPARE can compare whole
// lists.
QList<StatusRowActions::Kind> kindsOf(const StatusRowActions& actions)
{
    QList<StatusRowActions::Kind> kinds;
    for (const QVariant& kind : actions.kinds())
        kinds.append(kind.value<StatusRowActions::Kind>());
    return kinds;
}

} // namespace

class TestRowActions : public QObject {
    Q_OBJECT
private slots:
    void ownStatusesOfferDeleteInsteadOfReply_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("self");
        QTest::addColumn<bool>("isSelf");
        QTest::newRow("own status") << "me"
                                    << "me" << true;
        QTest::newRow("someone else's") << "friend"
                                        << "me" << false;
        // An empty self id means no signed-in account, so even a status authored by "me" is not
        // self.
        QTest::newRow("signed out") << "me"
                                    << "" << false;
    }

    void ownStatusesOfferDeleteInsteadOfReply()
    {
        QFETCH(QString, author);
        QFETCH(QString, self);
        QFETCH(bool, isSelf);
        StatusRowActions actions;
        actions.setItem(itemBy(author));
        actions.setSelfUserId(self);
        QCOMPARE(actions.isSelf(), isSelf);
        using Kind = StatusRowActions::Kind;
        // Only the first slot depends on ownership: Delete takes Reply's place, while Repost and
        // Favorite keep their order after it.
        QCOMPARE(kindsOf(actions),
            QList<Kind>({isSelf ? Kind::Delete : Kind::Reply, Kind::Repost, Kind::Favorite}));
    }

    // The rows bracket the thresholds of releaseAt: 0.25 still closes, 0.3 opens, 0.75 still opens
    // and 0.76 commits.
    void releasedSwipeSettles_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<SwipeRelease::Outcome>("release");
        QTest::newRow("barely moved") << 0.1 << SwipeRelease::Outcome::Close;
        QTest::newRow("half the pane") << 0.25 << SwipeRelease::Outcome::Close;
        QTest::newRow("past half the pane") << 0.3 << SwipeRelease::Outcome::Open;
        QTest::newRow("three quarters") << 0.75 << SwipeRelease::Outcome::Open;
        QTest::newRow("full swipe") << 0.76 << SwipeRelease::Outcome::Commit;
    }

    void releasedSwipeSettles()
    {
        QFETCH(double, fraction);
        QFETCH(SwipeRelease::Outcome, release);
        QCOMPARE(StatusRowActions::releaseAt(fraction), release);
    }

    // Favorite opens no compose page, so its route is empty; its icon is the filled star only when
    // the flag is true.
    void composeRoutes()
    {
        QCOMPARE(StatusRowActions::composeRoute(StatusRowActions::Kind::Reply), "/compose/reply");
        QCOMPARE(StatusRowActions::composeRoute(StatusRowActions::Kind::Repost), "/compose/repost");
        QVERIFY(StatusRowActions::composeRoute(StatusRowActions::Kind::Favorite).isEmpty());
        QCOMPARE(StatusRowActions::iconOf(StatusRowActions::Kind::Favorite, true), "star-fill");
        QCOMPARE(StatusRowActions::iconOf(StatusRowActions::Kind::Favorite, false), "star");
    }

    // In every row with elapsed -1 the expected scale is 0.5 plus the slide, so 0.25 gives 0.75
    // and 0.395 gives 0.895. The later rows read the bounce curve at given milliseconds: a peak of
    // 1.25 at 200, a dip to 0.94 at 440, an overshoot of 1.03 at 640 and rest at 1.0 from 800.
    void iconGrowsWithThePaneThenBounces_data()
    {
        QTest::addColumn<double>("slide");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("scale");
        QTest::newRow("shut") << 0.0 << -1.0 << 0.5;
        QTest::newRow("half open") << 0.25 << -1.0 << 0.75;
        QTest::newRow("just below the bounce") << 0.395 << -1.0 << 0.895;
        QTest::newRow("bounce waiting") << 0.4 << -1.0 << 0.9;
        QTest::newRow("bounce peak") << 0.4 << 200.0 << 1.25;
        QTest::newRow("bounce dip") << 0.45 << 440.0 << 0.94;
        QTest::newRow("small overshoot") << 0.5 << 640.0 << 1.03;
        QTest::newRow("at rest") << 0.5 << 800.0 << 1.0;
        QTest::newRow("wide open, rest") << 1.0 << 5000.0 << 1.0;
    }

    void iconGrowsWithThePaneThenBounces()
    {
        QFETCH(double, slide);
        QFETCH(double, elapsed);
        QFETCH(double, scale);
        // Compares within 1e-9 rather than exactly because the values are floating point, and
        // prints the actual scale when the check fails.
        QVERIFY2(
            qAbs(SlidableActionScale::scaleOf(SlidableActionScale::revealOf(slide), elapsed) - scale) < 1e-9,
            qPrintable(QString::number(
                SlidableActionScale::scaleOf(SlidableActionScale::revealOf(slide), elapsed))));
    }

    // The delay falls by 80 ms per index, from 160 ms at index 0 to none at index 2.
    void farthestActionBouncesFirst()
    {
        using namespace std::chrono_literals;
        QCOMPARE(SlidableActionScale::bounceDelayOf(2), 0ms);
        QCOMPARE(SlidableActionScale::bounceDelayOf(1), 80ms);
        QCOMPARE(SlidableActionScale::bounceDelayOf(0), 160ms);
    }

    void bounceRunsOncePerOpening()
    {
        SlidableActionScale scale;
        QSignalSpy started(&scale, &SlidableActionScale::bounceStarted);
        QSignalSpy reset(&scale, &SlidableActionScale::bounceReset);
        // Crosses 0.4 going up, stays past it, falls to 0.3 and 0.2, then crosses again at 0.45.
        for (double slide : {0.1, 0.4, 0.45, 0.5, 0.3, 0.2, 0.45})
            scale.setSlideFraction(slide);
        // Two starts and a single reset over the whole sequence; the values past 0.4 after the
        // first crossing start nothing more.
        QCOMPARE(started.count(), 2);
        QCOMPARE(reset.count(), 1);
        scale.setBounceElapsed(200);
        QCOMPARE(scale.scale(), 1.25);
        // Dropping to 0.1 brings the scale back to 0.5 plus the slide, 0.6, even though a bounce
        // time was set.
        scale.setSlideFraction(0.1);
        QCOMPARE(scale.scale(), 0.6);
    }

    // Each row maps a key and its modifiers to an action, then moves a current row within a list
    // of 10 rows.
    void keysMoveBetweenStatuses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("current");
        QTest::addColumn<TimelineKeys::Action>("action");
        QTest::addColumn<int>("row");
        using Action = TimelineKeys::Action;
        // -1 stands for no current row; Next starts from it at row 0.
        QTest::newRow("j from nothing") << int(Qt::Key_J) << 0 << -1 << Action::Next << 0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 3 << Action::Next << 4;
        // Movement clamps to the list: Next at 9 stays at 9, and Previous at 0 stays at 0.
        QTest::newRow("j at the end") << int(Qt::Key_J) << 0 << 9 << Action::Next << 9;
        QTest::newRow("k") << int(Qt::Key_K) << 0 << 3 << Action::Previous << 2;
        QTest::newRow("up at the top") << int(Qt::Key_Up) << 0 << 0 << Action::Previous << 0;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 7 << Action::Top << 0;
        QTest::newRow("r") << int(Qt::Key_R) << 0 << 7 << Action::Refresh << 7;
        QTest::newRow("f5") << int(Qt::Key_F5) << 0 << 7 << Action::Refresh << 7;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 4 << Action::Open << 4;
        // The Enter key arrives with the keypad modifier set and still opens.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 4 << Action::Open << 4;
        QTest::newRow("menu key") << int(Qt::Key_Menu) << 0 << 4 << Action::Menu << 4;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 4 << Action::PageDown << 4;
        // With Control held, R gives no action, which leaves that shortcut to the window.
        QTest::newRow("ctrl+r is the window's")
            << int(Qt::Key_R) << int(Qt::ControlModifier) << 7 << Action::None << 7;
        QTest::newRow("other key") << int(Qt::Key_X) << 0 << 2 << Action::None << 2;
    }

    void keysMoveBetweenStatuses()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, current);
        QFETCH(TimelineKeys::Action, action);
        QFETCH(int, row);
        QCOMPARE(TimelineKeys::actionFor(key, modifiers), action);
        QCOMPARE(TimelineKeys::rowAfter(action, current, 10), row);
    }

    // offsetShowing takes the view's current offset, its height, the part hidden by the bar, and
    // the row's top and bottom; it returns the new offset.
    void theFocusedRowStaysClearOfTheBar_data()
    {
        QTest::addColumn<double>("rowTop");
        QTest::addColumn<double>("rowBottom");
        QTest::addColumn<double>("after");
        // A view 700 high from 1000, its lowest 140 under the bar: 1000 to 1560 shows.
        QTest::newRow("in view") << 1100.0 << 1300.0 << 1000.0;
        // The row ends 90 below the visible 1560, so the offset moves by 90 to 1090.
        QTest::newRow("partly under the bar") << 1400.0 << 1650.0 << 1090.0;
        // At 800 high the row is taller than the 560 that shows, so its top is aligned with the
        // view's top at 1400.
        QTest::newRow("taller than what shows") << 1400.0 << 2200.0 << 1400.0;
    }

    void theFocusedRowStaysClearOfTheBar()
    {
        QFETCH(double, rowTop);
        QFETCH(double, rowBottom);
        QFETCH(double, after);
        QCOMPARE(TimelineKeys::offsetShowing(1000, 700, 140, rowTop, rowBottom), after);
    }

    void pageKeysScrollAScreenWithinTheList_data()
    {
        QTest::addColumn<TimelineKeys::Action>("action");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("after");
        using Action = TimelineKeys::Action;
        // A view 500 high over offsets -60 to 2000: a page is 450.
        QTest::newRow("down") << Action::PageDown << 100.0 << 550.0;
        // 1800 plus 450 would be 2250, which is clamped to the end at 2000.
        QTest::newRow("down to the end") << Action::PageDown << 1800.0 << 2000.0;
        QTest::newRow("up") << Action::PageUp << 1000.0 << 550.0;
        // 100 minus 450 would be -350, which is clamped to the top at -60.
        QTest::newRow("up to the top") << Action::PageUp << 100.0 << -60.0;
        // Actions that are not page keys leave the offset untouched.
        QTest::newRow("not a page key") << Action::Next << 100.0 << 100.0;
    }

    void pageKeysScrollAScreenWithinTheList()
    {
        QFETCH(TimelineKeys::Action, action);
        QFETCH(double, offset);
        QFETCH(double, after);
        QCOMPARE(TimelineKeys::offsetAfter(action, offset, 500, -60, 2000), after);
    }
};

// Runs the tests under a core application, since nothing is shown; the moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRowActions)
#include "tst_row_actions.moc"
