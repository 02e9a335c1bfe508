#include "data/events/EventStreamService.h"
#include "data/http/ApiRepository.h"
#include "logic/timeline/TimelineCubit.h"
#include "shell/router/PageCatalog.h"
#include "shell/router/TimelineHolders.h"

#include <QTest>

using namespace tavlo;

using Operation = TimelineSource::Operation;
using Paging = TimelineSource::Paging;

class TestTimelineHolders : public QObject {
    Q_OBJECT
private slots:
    void eachHolderReadsItsSource_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("paging");
        QTest::addColumn<QString>("timelineId");
        const auto row = [](const char* type, const QVariantMap& arguments, Operation operation,
                             Paging paging, const char* timelineId = "") {
            QTest::newRow(type) << QString::fromLatin1(type) << arguments << int(operation) << int(paging)
                                << QString::fromLatin1(timelineId);
        };
        const QVariantMap user {{"userId", "u1"}};
        row("TimelineCubit", {{"userId", "u1"}, {"timelineId", "homeTimeline"}}, Operation::HomeTimeline,
            Paging::ByStatusId, "homeTimeline");
        row("MentionsCubit", user, Operation::Mentions, Paging::ByStatusId);
        row("PublicTimelineCubit", {{"userId", "u1"}, {"query", "tea"}}, Operation::PublicTimeline,
            Paging::ByStatusId);
        row("UserTimelineCubit", user, Operation::UserTimeline, Paging::ByStatusId);
        row("UserReversedPagedTimelineCubit", user, Operation::UserTimeline,
            Paging::AnchoredPagesOldestFirst);
        row("PhotoTimelineCubit", user, Operation::PhotoTimeline, Paging::ByStatusId);
        row("FavoritesTimelineCubit", user, Operation::Favorites, Paging::ByPageNumber);
        row("UserPagedTimelineCubit", {{"userId", "u1"}, {"startPage", 3}}, Operation::UserTimeline,
            Paging::AnchoredPages);
        row("ContextTimelineCubit", {{"userId", "u1"}, {"statusId", "s1"}, {"inReplyToStatusId", "s0"}},
            Operation::Context, Paging::Whole);
    }

    void eachHolderReadsItsSource()
    {
        QFETCH(QString, type);
        QFETCH(QVariantMap, arguments);
        QFETCH(int, operation);
        QFETCH(int, paging);
        QFETCH(QString, timelineId);
        PageCatalog catalog;
        registerTimelineHolders(catalog);
        EventStreamService events;
        NetworkTransport network;
        const PageContext context {
            .repository = std::make_shared<ApiRepository>(Credentials {}, network), .events = &events};

        const HolderFactory* factory = catalog.holderFactory(type);
        QVERIFY(factory);
        const std::unique_ptr<QObject> holder
            = (*factory)(HolderSpec {.type = type, .arguments = arguments}, context);
        auto* timeline = qobject_cast<TimelineCubit*>(holder.get());
        QVERIFY(timeline);
        QCOMPARE(int(timeline->source().operation), operation);
        QCOMPARE(int(timeline->source().paging), paging);
        QCOMPARE(timeline->source().userId, "u1");
        QCOMPARE(timeline->timelineId(), timelineId);
        QCOMPARE(timeline->source().query,
            arguments.contains("query") ? std::optional<QString>("tea") : std::nullopt);
        QCOMPARE(timeline->source().startPage, arguments.value("startPage", 1).toInt());
        QCOMPARE(timeline->source().statusId, arguments.value("statusId").toString());
        QCOMPARE(timeline->source().inReplyToStatusId, arguments.value("inReplyToStatusId").toString());
    }
};

QTEST_GUILESS_MAIN(TestTimelineHolders)
#include "tst_timeline_holders.moc"
