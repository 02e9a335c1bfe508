/*
 * Tests DraftBoxCount, expected to count the draft box when built, count again on a
 * StatusActivityEvent or a recount call, emit countChanged only when the number changes, and keep
 * the last count when the box cannot be read.
 */
#include "data/boxes/RecordBoxes.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/events/EventStreamService.h"
#include "logic/activity/DraftBoxCount.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

class TestDraftBoxCount : public QObject {
    Q_OBJECT
private slots:
    void countsAgainOnPostingActivity()
    {
        QTemporaryDir dir;
        RecordBoxes boxes(dir.path());
        boxes.drafts().put(Draft {.uuid = "d1", .accountId = "~me", .statusJson = "{}"});
        EventStreamService events;
        DraftBoxCount count(boxes.drafts(), events);
        QCOMPARE(count.count(), 1);
        QSignalSpy changes(&count, &DraftBoxCount::countChanged);

        boxes.drafts().put(Draft {.uuid = "d2", .accountId = "~me", .statusJson = "{}"});
        events.fireEvent(StatusActivityEvent {.activity = StatusActivity::Draft});
        // QTRY_COMPARE processes events while polling, so a recount that follows the announcement
        // later is still seen.
        QTRY_COMPARE(count.count(), 2);

        boxes.drafts().clear();
        count.recount();
        QCOMPARE(count.count(), 0);
        // Two changes, 1 to 2 and 2 to 0, so two signals.
        QCOMPARE(changes.count(), 2);
        // Another announcement without a change says nothing.
        events.fireEvent(StatusActivityEvent {.activity = StatusActivity::Posted});
        QCoreApplication::processEvents();
        QCOMPARE(changes.count(), 2);
    }

    void unreadableBoxKeepsTheCountShown()
    {
        QTemporaryDir dir;
        RecordBoxes boxes(dir.path());
        boxes.drafts().put(Draft {.uuid = "d1", .accountId = "~me", .statusJson = "{}"});
        EventStreamService events;
        DraftBoxCount count(boxes.drafts(), events);
        QCOMPARE(count.count(), 1);

        // Another connection takes the table away, so counting fails inside the box.
        SqliteDatabase(dir.filePath("draft_box.sqlite")).execute("DROP TABLE entries");
        count.recount();
        QCOMPARE(count.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDraftBoxCount)
#include "tst_draft_box_count.moc"
