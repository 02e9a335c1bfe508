#include "TimelineScheduler.h"

#include <QCoroSignal>
#include <QTest>

#include <list>
#include <memory>

using namespace tavlo;

namespace {

const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
constexpr qint64 kNever = -1;

// Holds a call until the test opens it.
class Gate : public QObject {
    Q_OBJECT
signals:
    void opened();
};

// A scheduler with a fake clock and a fake provider, driven the way the
// widget process drives it: one timer at nextWake(), re-armed after every
// wake and every answer. Times are milliseconds after kStart.
struct Rig {
    qint64 nowMs = 0;
    // How long a call takes to answer; kNever: it hangs.
    qint64 callMs = 0;
    // The answer's entries, in seconds after the call began; it asks again
    // after the last one.
    QList<qint64> offsets {0, 60, 120};
    // When each call began.
    QList<qint64> calls;
    int answers = 0;
    QStringList shown;
    // Calls held until their time (kNever: until the test opens them).
    std::list<std::pair<qint64, std::unique_ptr<Gate>>> held;
    TimelineScheduler scheduler {[this](QString) { return fetch(); }, [this] { return now(); },
        [this](const QString& id, const BrowseEntry& entry) {
            shown.append(id + u'@' + QString::number(kStart.secsTo(entry.date)) + u':' + entry.feed.title);
        },
        [this] { ++answers; }};

    QDateTime now() const { return kStart.addMSecs(nowMs); }

    QCoro::Task<BrowseTimeline> fetch()
    {
        calls.append(nowMs);
        const QString title = QString::number(calls.size());
        const QDateTime askedAt = now();
        if (callMs != 0) {
            held.emplace_back(callMs == kNever ? kNever : nowMs + callMs, std::make_unique<Gate>());
            co_await qCoro(held.back().second.get(), &Gate::opened);
        }
        BrowseTimeline timeline;
        BrowseFeed feed;
        feed.title = title;
        for (const qint64 offset : std::as_const(offsets))
            timeline.entries.append({askedAt.addSecs(offset), feed, {}});
        timeline.reloadAfter = timeline.entries.last().date;
        co_return timeline;
    }

    // The first held call goes on (the awaiter resumes through the event loop).
    void open()
    {
        emit held.front().second->opened();
        QCoreApplication::sendPostedEvents();
        held.pop_front();
    }

    void advance(qint64 seconds)
    {
        nowMs += seconds * 1000;
        scheduler.wake();
    }

    // Runs the timer, the held calls and the reload requests (times in
    // milliseconds) up to the horizon, each at its time.
    void runUntil(qint64 horizonMs, QList<qint64> reloads = {})
    {
        for (;;) {
            const qint64 timer = kStart.msecsTo(scheduler.nextWake());
            qint64 next = timer;
            if (!reloads.isEmpty())
                next = std::min(next, reloads.first());
            for (const auto& [due, gate] : held) {
                if (due != kNever)
                    next = std::min(next, due);
            }
            if (next > horizonMs)
                break;
            nowMs = next;
            if (!reloads.isEmpty() && reloads.first() == next) {
                reloads.removeFirst();
                scheduler.reloadAll();
                scheduler.wake();
            } else if (!held.empty() && held.front().first == next) {
                open();
            } else {
                scheduler.wake();
            }
        }
        nowMs = horizonMs;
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
        QCOMPARE(rig.calls.size(), 1);
        QCOMPARE(rig.scheduler.nextWake(), kStart.addSecs(60));
        rig.advance(59);
        rig.advance(1);
        QCOMPARE(rig.scheduler.nextWake(), kStart.addSecs(120));
        rig.advance(60);
        QCOMPARE(rig.calls.size(), 2); // the reload date is the last entry's
        QCOMPARE(rig.shown, (QStringList {"w@0:1", "w@60:1", "w@120:2"}));
        // Nothing ahead: the longest sleep.
        QCOMPARE(rig.scheduler.nextWake(), rig.now().addSecs(60));
    }

    // After an answer the timer goes to the next entry, the reload date or a
    // minute on, whichever comes first, counted from the clock at the answer.
    void rearmsAfterAnAnswer_data()
    {
        QTest::addColumn<QList<qint64>>("offsets");
        QTest::addColumn<qint64>("callSeconds");
        QTest::addColumn<qint64>("wakeAfterAnswer");
        QTest::newRow("the next entry") << QList<qint64> {0, 30, 600} << qint64(0) << qint64(30);
        QTest::newRow("the last entry, the reload date") << QList<qint64> {0, 45} << qint64(0) << qint64(45);
        QTest::newRow("a minute at most") << QList<qint64> {0, 900} << qint64(0) << qint64(60);
        QTest::newRow("a slow call: the next entry")
            << QList<qint64> {0, 70, 900} << qint64(50) << qint64(20);
        QTest::newRow("a slow call: a minute from its answer")
            << QList<qint64> {0, 900} << qint64(50) << qint64(60);
        QTest::newRow("a call slower than its dates") << QList<qint64> {0, 30} << qint64(50) << qint64(0);
    }

    void rearmsAfterAnAnswer()
    {
        QFETCH(QList<qint64>, offsets);
        QFETCH(qint64, callSeconds);
        QFETCH(qint64, wakeAfterAnswer);
        Rig rig;
        rig.offsets = offsets;
        rig.callMs = kNever;
        rig.scheduler.setInstances({"w"});
        rig.scheduler.wake();
        QCOMPARE(rig.answers, 0);
        rig.nowMs = callSeconds * 1000; // the timer is not due before the watchdog
        rig.open();
        QCOMPARE(rig.answers, 1);
        QCOMPARE(rig.scheduler.nextWake(), rig.now().addSecs(wakeAfterAnswer));
    }

    // Reloads within two seconds make one call; while a call runs they owe
    // exactly one more, made when it answers.
    void coalescesReloads_data()
    {
        QTest::addColumn<qint64>("callMs");
        QTest::addColumn<QList<qint64>>("reloads");
        QTest::addColumn<QList<qint64>>("calls");
        QTest::newRow("none") << qint64(0) << QList<qint64> {} << QList<qint64> {0};
        QTest::newRow("one") << qint64(0) << QList<qint64> {500} << QList<qint64> {0, 2500};
        QTest::newRow("three within two seconds")
            << qint64(0) << QList<qint64> {500, 1000, 2400} << QList<qint64> {0, 2500};
        QTest::newRow("two apart") << qint64(0) << QList<qint64> {500, 4000} << QList<qint64> {0, 2500, 6000};
        QTest::newRow("while a call runs")
            << qint64(5000) << QList<qint64> {6000, 9000, 10000} << QList<qint64> {0, 8000, 13000};
        QTest::newRow("many while a call runs")
            << qint64(5000) << QList<qint64> {1000, 2000, 2500} << QList<qint64> {0, 5000};
    }

    void coalescesReloads()
    {
        QFETCH(qint64, callMs);
        QFETCH(QList<qint64>, reloads);
        QFETCH(QList<qint64>, calls);
        Rig rig;
        rig.callMs = callMs;
        rig.offsets = {0, 3000};
        rig.scheduler.setInstances({"w"});
        rig.runUntil(30'000, reloads);
        QCOMPARE(rig.calls, calls);
        QVERIFY(!rig.scheduler.isFetching("w"));
        QCOMPARE(rig.answers, int(calls.size()));
    }

    // An edited widget asks at once, or right after the call under way.
    void oneWidgetReloadsAfterAnEdit()
    {
        Rig rig;
        rig.scheduler.setInstances({"w", "v"});
        rig.scheduler.wake();
        rig.scheduler.reload("w");
        rig.scheduler.wake();
        QCOMPARE(rig.calls.size(), 3);
        QCOMPARE(rig.scheduler.shownEntry("w")->feed.title, QStringLiteral("3"));
        rig.callMs = kNever;
        rig.scheduler.reload("v");
        rig.scheduler.wake();
        rig.scheduler.reload("v");
        rig.scheduler.wake();
        QCOMPARE(rig.calls.size(), 4);
        rig.callMs = 0;
        rig.open();
        QTRY_COMPARE(rig.calls.size(), 5);
    }

    void aClockJumpShowsTheDueEntry()
    {
        Rig rig;
        rig.scheduler.setInstances({"w"});
        rig.scheduler.wake();
        rig.nowMs = 90'000; // resumed from suspend: no wake on the way
        rig.scheduler.wake();
        QCOMPARE(rig.shown, (QStringList {"w@0:1", "w@60:1"}));
        QCOMPARE(rig.scheduler.shownEntry("w")->date, kStart.addSecs(60));
        rig.nowMs = 10'000; // set back, but not before the answer
        rig.scheduler.wake();
        QCOMPARE(rig.shown.last(), QStringLiteral("w@0:1"));
        QCOMPARE(rig.calls.size(), 1);
    }

    // A clock set back neither holds what is due until it catches up nor
    // trusts a timeline dated after it.
    void aClockSetBack_data()
    {
        QTest::addColumn<qint64>("callMs");
        QTest::addColumn<QList<qint64>>("reloads");
        QTest::addColumn<qint64>("setBackAtMs");
        QTest::addColumn<qint64>("setBackToMs");
        QTest::addColumn<qint64>("nextCallAfterMs");
        QTest::newRow("to before the answer: asked again at once")
            << qint64(0) << QList<qint64> {} << qint64(100'000) << qint64(-3'600'000) << qint64(0);
        QTest::newRow("a reload requested before")
            << qint64(0) << QList<qint64> {600'000} << qint64(601'000) << qint64(301'000) << qint64(2000);
        QTest::newRow("a call hanging: the watchdog, then the retry")
            << kNever << QList<qint64> {} << qint64(10'000) << qint64(-3'600'000)
            << (TimelineScheduler::kWatchdogSeconds + TimelineScheduler::kRetrySeconds) * 1000;
    }

    void aClockSetBack()
    {
        QFETCH(qint64, callMs);
        QFETCH(QList<qint64>, reloads);
        QFETCH(qint64, setBackAtMs);
        QFETCH(qint64, setBackToMs);
        QFETCH(qint64, nextCallAfterMs);
        Rig rig;
        rig.callMs = callMs;
        rig.offsets = {0, 3000};
        rig.scheduler.setInstances({"w"});
        rig.runUntil(setBackAtMs, reloads);
        QCOMPARE(rig.calls, QList<qint64> {0});
        rig.nowMs = setBackToMs;
        rig.runUntil(setBackToMs + nextCallAfterMs);
        QCOMPARE(rig.calls, (QList<qint64> {0, setBackToMs + nextCallAfterMs}));
    }

    // A call that does not answer is given up: the widget keeps what it
    // shows and asks again in 15 minutes, also when it never had a timeline.
    void theWatchdogKeepsEntriesAndRetriesLater_data()
    {
        QTest::addColumn<bool>("answeredBefore");
        QTest::newRow("a later call hangs") << true;
        QTest::newRow("the first call hangs") << false;
    }

    void theWatchdogKeepsEntriesAndRetriesLater()
    {
        QFETCH(bool, answeredBefore);
        Rig rig;
        rig.scheduler.setInstances({"w"});
        if (answeredBefore) {
            rig.scheduler.wake();
            rig.nowMs = 120'000;
        }
        rig.callMs = kNever;
        rig.scheduler.wake();
        const int hanging = rig.calls.size();
        const qint64 givenUp = rig.nowMs + TimelineScheduler::kWatchdogSeconds * 1000;
        rig.runUntil(givenUp);
        QVERIFY(!rig.scheduler.isFetching("w"));
        QCOMPARE(rig.scheduler.shownEntry("w").has_value(), answeredBefore);
        if (answeredBefore)
            QCOMPARE(rig.scheduler.shownEntry("w")->feed.title, QStringLiteral("1"));
        rig.open(); // the abandoned answer is ignored
        QCOMPARE(rig.answers, int(answeredBefore));
        QCOMPARE(rig.scheduler.shownEntry("w").has_value(), answeredBefore);
        rig.runUntil(givenUp + TimelineScheduler::kRetrySeconds * 1000 - 1);
        QCOMPARE(rig.calls.size(), hanging);
        rig.callMs = 0;
        rig.runUntil(givenUp + TimelineScheduler::kRetrySeconds * 1000);
        QCOMPARE(rig.calls.size(), hanging + 1);
        QCOMPARE(rig.scheduler.shownEntry("w")->feed.title, QString::number(hanging + 1));
    }
};

QTEST_GUILESS_MAIN(TestTimelineScheduler)
#include "tst_timeline_scheduler.moc"
