#include "TimelineScheduler.h"

#include "tests/common/AwaitTask.h"

#include <QCoroSignal>
#include <QTest>

using namespace tavlo;

namespace {

const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

// Holds each call until the test opens it.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

BrowseTimeline timelineAt(const QDateTime& now, const QList<qint64>& offsets, const QString& title)
{
    BrowseTimeline timeline;
    BrowseFeed feed;
    feed.title = title;
    for (const qint64 offset : offsets)
        timeline.entries.append({now.addSecs(offset), feed, {}});
    timeline.reloadAfter = timeline.entries.last().date;
    return timeline;
}

struct Rig {
    QDateTime now = kStart;
    int calls = 0;
    bool gated = false;
    Gate gate;
    QStringList shown;
    TimelineScheduler scheduler {[this](QString id) { return fetch(id); }, [this] { return now; },
        [this](const QString& id, const BrowseEntry& entry) {
            shown.append(id + u'@' + QString::number(kStart.secsTo(entry.date)) + u':' + entry.feed.title);
        }};

    QCoro::Task<BrowseTimeline> fetch(QString)
    {
        const int call = ++calls;
        if (gated)
            co_await qCoro(&gate, &Gate::opened);
        co_return timelineAt(now, {0, 60, 120}, QString::number(call));
    }

    // The held call goes on (the awaiter resumes through the event loop).
    void open()
    {
        emit gate.opened();
        QCoreApplication::sendPostedEvents();
    }

    void advance(qint64 seconds)
    {
        now = now.addSecs(seconds);
        scheduler.wake();
    }
};

} // namespace

class TestTimelineScheduler : public QObject {
    Q_OBJECT

private slots:
    void switchesEntriesAndAsksAgain()
    {
        Rig rig;
        rig.scheduler.setInstances({"w"});
        rig.scheduler.wake();
        QCOMPARE(rig.calls, 1);
        QCOMPARE(rig.scheduler.nextWake(), kStart.addSecs(60));
        rig.advance(59);
        rig.advance(1);
        QCOMPARE(rig.scheduler.nextWake(), kStart.addSecs(120));
        rig.advance(60);
        QCOMPARE(rig.calls, 2); // the reload date is the last entry's
        QCOMPARE(rig.shown, (QStringList {"w@0:1", "w@60:1", "w@120:2"}));
        // Nothing ahead: the longest sleep.
        QCOMPARE(rig.scheduler.nextWake(), rig.now.addSecs(60));
    }

    void coalescesReloadsWithOneCallInFlight()
    {
        Rig rig;
        rig.gated = true;
        rig.scheduler.setInstances({"w"});
        rig.scheduler.wake();
        QCOMPARE(rig.calls, 1);
        rig.scheduler.reloadAll();
        rig.advance(1);
        rig.scheduler.reloadAll();
        QCOMPARE(rig.scheduler.nextWake(), kStart.addSecs(2));
        rig.advance(1);
        QCOMPARE(rig.calls, 1); // still the first call; one more is owed
        QVERIFY(rig.scheduler.isFetching("w"));
        rig.open();
        QCOMPARE(rig.calls, 2);
        rig.open();
        QVERIFY(!rig.scheduler.isFetching("w"));
        QCOMPARE(rig.calls, 2);
        QCOMPARE(rig.shown.last(), QStringLiteral("w@2:2"));
    }

    // An edited widget asks at once, or right after the call under way.
    void oneWidgetReloadsAfterAnEdit()
    {
        Rig rig;
        rig.scheduler.setInstances({"w", "v"});
        rig.scheduler.wake();
        rig.scheduler.reload("w");
        rig.scheduler.wake();
        QCOMPARE(rig.calls, 3);
        QCOMPARE(rig.scheduler.shownEntry("w")->feed.title, QStringLiteral("3"));
        rig.gated = true;
        rig.scheduler.reload("v");
        rig.scheduler.wake();
        rig.scheduler.reload("v");
        rig.scheduler.wake();
        QCOMPARE(rig.calls, 4);
        rig.open();
        QCOMPARE(rig.calls, 5);
    }

    void aClockJumpShowsTheDueEntry()
    {
        Rig rig;
        rig.scheduler.setInstances({"w"});
        rig.scheduler.wake();
        rig.now = kStart.addSecs(90); // resumed from suspend: no wake on the way
        rig.scheduler.wake();
        QCOMPARE(rig.shown, (QStringList {"w@0:1", "w@60:1"}));
        QCOMPARE(rig.scheduler.shownEntry("w")->date, kStart.addSecs(60));
        rig.now = kStart.addSecs(10); // set back
        rig.scheduler.wake();
        QCOMPARE(rig.shown.last(), QStringLiteral("w@0:1"));
    }

    void theWatchdogKeepsEntriesAndRetriesLater()
    {
        Rig rig;
        rig.scheduler.setInstances({"w"});
        rig.scheduler.wake();
        rig.gated = true;
        rig.advance(120);
        QCOMPARE(rig.calls, 2);
        rig.advance(TimelineScheduler::kWatchdogSeconds);
        QVERIFY(!rig.scheduler.isFetching("w"));
        QCOMPARE(rig.scheduler.shownEntry("w")->feed.title, QStringLiteral("1"));
        rig.open(); // the abandoned answer is ignored
        QCOMPARE(rig.scheduler.shownEntry("w")->feed.title, QStringLiteral("1"));
        rig.advance(TimelineScheduler::kRetrySeconds - 1);
        QCOMPARE(rig.calls, 2);
        rig.gated = false;
        rig.advance(1);
        QCOMPARE(rig.calls, 3);
        QCOMPARE(rig.scheduler.shownEntry("w")->feed.title, QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(TestTimelineScheduler)
#include "tst_timeline_scheduler.moc"
