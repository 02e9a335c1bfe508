/*
 * Checks that makeTimelineHolder builds a TimelineCubit from a TimelineHolderSpec and a
 * PageContext. The source fields, the timeline id and the initial items all carry over, and the
 * given page becomes the parent. A context that lacks the event service makes the call throw
 * std::logic_error without leaving a child on the page.
 */
#include "data/events/EventStreamService.h"
#include "data/http/ApiRepository.h"
#include "logic/timeline/TimelineCubit.h"
#include "shell/router/TimelineHolders.h"

#include <QJsonObject>
#include <QTest>

using namespace tavlo;

using Operation = TimelineSource::Operation;
using Paging = TimelineSource::Paging;

class TestTimelineHolders : public QObject {
    Q_OBJECT
private slots:
    void theHolderFollowsItsSpec()
    {
        EventStreamService events;
        NetworkTransport network;
        const PageContext context {
            .repository = std::make_shared<ApiRepository>(Credentials {}, network), .events = &events};
        // A minimal status JSON with an id, a raw id and a user, which is enough for
        // Status::fromJson to give one list item.
        const StatusListItem item(Status::fromJson(QJsonObject {{"id", "s1"}, {"rawid", 1},
            {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}}}));
        const TimelineHolderSpec spec {.source = {.operation = Operation::UserTimeline,
                                           .paging = Paging::AnchoredPages,
                                           .userId = "u1",
                                           .query = "tea",
                                           .startPage = 3},
            .timelineId = "userTimeline",
            .initialItems = QList {item}};
        QObject page;

        // The page is the parent, so it owns the cubit and deletes it when page goes out of scope.
        TimelineCubit* timeline = makeTimelineHolder(spec, context, &page);
        QCOMPARE(timeline->parent(), &page);
        QCOMPARE(timeline->source().operation, Operation::UserTimeline);
        QCOMPARE(timeline->source().paging, Paging::AnchoredPages);
        QCOMPARE(timeline->source().userId, "u1");
        QCOMPARE(timeline->source().query, std::optional<QString>("tea"));
        QCOMPARE(timeline->source().startPage, 3);
        QCOMPARE(timeline->timelineId(), "userTimeline");
        // statusList is optional, and value_or turns a missing list into size 0, so a size of 1
        // proves the initial item was kept.
        QCOMPARE(timeline->state().statusList.value_or(QList<StatusListItem> {}).size(), 1);
    }

    void aHolderWithoutTheEventBusIsRefused()
    {
        QObject page;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, makeTimelineHolder({}, PageContext {}, &page));
        // No child on the page shows the refusal comes before any cubit is parented to it.
        QVERIFY(page.children().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTimelineHolders)
#include "tst_timeline_holders.moc"
