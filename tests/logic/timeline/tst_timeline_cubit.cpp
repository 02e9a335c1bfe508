/*
 * Tests of TimelineCubit, which loads, merges, pages and stores lists of statuses, and of
 * TimelineListModel, which shows its state. A FakeService started once for the whole case answers
 * the API, its address passed through TAVLO_API_BASE_URL; each slot gets a fresh temporary
 * CubitStorage and a cleared request log. Lists are written as strings of raw ids such as "9 8 7g
 * 5", where "g" marks a gap item; itemsOf turns such a string into items and describe turns a list
 * back into one, or "null" when there is no list.
 */
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/boxes/CubitStorage.h"
#include "data/events/EventStreamService.h"
#include "data/events/StatusActivityEvent.h"
#include "data/http/ApiRepository.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "logic/timeline/TimelineSource.h"

#include "FakeService.h"
#include "tests/common/AwaitTask.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

// Lets TimelineSource be a column in the data-driven tests.
Q_DECLARE_METATYPE(tavlo::TimelineSource)

namespace {

using Operation = TimelineSource::Operation;
using Paging = TimelineSource::Paging;

// Home timeline of user "me", every other field left at its default.
const TimelineSource kHomeOfMe {.userId = "me"};
// User timeline of "me" paged oldest first, used by the reversed, clearing and orphaned-load
// tests.
const TimelineSource kOldestFirstOfMe {
    .operation = Operation::UserTimeline, .paging = Paging::AnchoredPagesOldestFirst, .userId = "me"};

const QByteArray kHome = "/statuses/home_timeline.json";
const QByteArray kUserTimeline = "/statuses/user_timeline.json";
const QByteArray kContext = "/statuses/context_timeline.json";
const QByteArray kFavorites = "/favorites/list.json";
const QByteArray kUserShow = "/users/show.json";

// Each status has id "s<rawId>", the given raw id, a fixed creation time and user "me"; only a
// null text becomes "status <rawId>", so an empty but non-null text stays empty.
QJsonObject statusJson(int rawId, const QString& text = {})
{
    return {
        {"id", QStringLiteral("s%1").arg(rawId)},
        {"rawid", rawId},
        {"text", text.isNull() ? QStringLiteral("status %1").arg(rawId) : text},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"user", QJsonObject {{"id", "me"}, {"unique_id", "~me"}, {"screen_name", "Me"}}},
    };
}

// Statuses with the raw ids from first down to last.
QList<int> idsFrom(int first, int last)
{
    QList<int> ids;
    // idsFrom(1000, 998) gives 1000, 999, 998; a first below last gives an empty list.
    for (int id = first; id >= last; --id)
        ids.append(id);
    return ids;
}

// A 200 JSON array with one status per raw id, in the order given.
FakeAnswer page(const QList<int>& rawIds)
{
    QJsonArray array;
    for (int rawId : rawIds)
        array.append(statusJson(rawId));
    return FakeAnswer::json(200, QJsonDocument(array));
}

// The newest status of a user who has posted `total` statuses.
FakeAnswer newestOf(int rawId, int total)
{
    // Only statuses_count is added to the user; pagedTimelineAnchorsEveryPage reads it back as
    // totalStatusesValue.
    QJsonObject status = statusJson(rawId);
    QJsonObject user = status.value("user").toObject();
    user.insert("statuses_count", total);
    status.insert("user", user);
    return FakeAnswer::json(200, QJsonDocument(QJsonArray {status}));
}

// A /users/show.json answer for "me" carrying a statuses count.
FakeAnswer profileWith(int total)
{
    return FakeAnswer::json(200,
        QJsonDocument(QJsonObject {
            {"id", "me"}, {"unique_id", "~me"}, {"screen_name", "Me"}, {"statuses_count", total}}));
}

// Gives "name=value" pairs joined by spaces, an absent parameter showing as an empty value, e.g.
// "page= max_id=s50".
QString queryOf(const FakeRequest& request, const QStringList& names)
{
    QStringList parts;
    for (const QString& name : names)
        parts.append(name + "=" + request.queryParameter(name));
    return parts.join(u' ');
}

QList<StatusListItem> itemsWithIds(const QList<int>& rawIds)
{
    QList<StatusListItem> items;
    for (int rawId : rawIds)
        items.append(StatusListItem(Status::fromJson(statusJson(rawId))));
    return items;
}

// From a description as describe() writes it.
QList<StatusListItem> itemsOf(const QString& description)
{
    QList<StatusListItem> items;
    for (const QString& part : description.split(u' ', Qt::SkipEmptyParts)) {
        // A trailing "g" marks a gap item and is stripped before the number is read, so "7g" is a
        // gap item on status 7.
        const bool gap = part.endsWith(u'g');
        items.append(StatusListItem(Status::fromJson(statusJson(QString(part).remove(u'g').toInt())), gap));
    }
    return items;
}

// "9 8 7g 5": the raw ids of the list, gap items marked with "g".
QString describe(const std::optional<QList<StatusListItem>>& list)
{
    // An absent list describes as "null", unlike an empty one, which gives "".
    if (!list)
        return QStringLiteral("null");
    QStringList parts;
    for (const StatusListItem& item : *list)
        parts.append(QString::number(item.status().rawId) + (item.isGap() ? "g" : ""));
    return parts.join(u' ');
}

} // namespace

class TestTimelineCubit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The fake listens once for the whole case; init only clears its request log per slot.
        QVERIFY(m_fake.listen());
        // Requests made in every slot are sent to this fake's address.
        qputenv("TAVLO_API_BASE_URL", m_fake.baseUrl().toString().toUtf8());
        m_account.uniqueId = "~me";
        m_account.profile.id = "me";
        m_account.credentials = Credentials {"test-access-token", "test-access-secret"};
    }

    void init()
    {
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
        m_fake.clearRequests();
    }

    void cleanup() { m_storage.reset(); }

    void mergesPages_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("isRefresh");
        QTest::addColumn<bool>("detectGap");
        QTest::addColumn<QList<int>>("fetched");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("hasMoreItems");

        // Refresh of 3 returning a full page 9 8 7 over "5 4 3": with gap detection a gap item on
        // 7 is put before the old items; without it the old items are dropped.
        QTest::newRow("full refresh with gap detection")
            << "5 4 3" << true << true << QList<int> {9, 8, 7} << "9 8 7 7g 5 4 3" << true;
        QTest::newRow("full refresh without gap detection")
            << "5 4 3" << true << false << QList<int> {9, 8, 7} << "9 8 7" << true;
        // A page shorter than the count of 3 keeps the old items with no gap.
        QTest::newRow("short refresh keeps the old items")
            << "5 4 3" << true << true << QList<int> {9, 8} << "9 8 5 4 3" << true;
        // 6 5 over 5 4 3: the repeated 5 is listed once.
        QTest::newRow("refresh overlapping the list")
            << "5 4 3" << true << false << QList<int> {6, 5} << "6 5 4 3" << true;
        QTest::newRow("first load") << "null" << false << false << QList<int> {3, 2} << "3 2" << true;
        QTest::newRow("load of more appends")
            << "9 8" << false << false << QList<int> {7, 6} << "9 8 7 6" << true;
        // A load of more that brings only statuses already listed ends paging.
        QTest::newRow("page of duplicates only ends paging")
            << "9 8" << false << false << QList<int> {8} << "9 8" << false;
    }

    void mergesPages()
    {
        QFETCH(QString, existing);
        QFETCH(bool, isRefresh);
        QFETCH(bool, detectGap);
        QFETCH(QList<int>, fetched);
        QFETCH(QString, expected);
        QFETCH(bool, hasMoreItems);

        m_fake.setAnswer("GET", kHome, page(fetched));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe,
            existing == "null" ? std::nullopt : std::optional(itemsOf(existing)));
        // The options are count, gap detection, refresh and a callback that applies the page; {}
        // is a load of more with defaults.
        const auto newItems = awaitTask(cubit.fetchTimeline({3, detectGap, isRefresh, {}}));

        QVERIFY(newItems);
        // The result holds every fetched item, duplicates included, not the merged list.
        QCOMPARE(newItems->size(), fetched.size());
        QCOMPARE(describe(cubit.state().statusList), expected);
        QCOMPARE(cubit.state().hasMoreItems, hasMoreItems);
        QVERIFY(!cubit.state().isRefreshing && !cubit.state().isLoadingMore);
        // A timestamp is set only by a refresh or a first load.
        QCOMPARE(cubit.state().timestamp.has_value(), isRefresh || existing == "null");
        const FakeRequest request = m_fake.requestsTo(kHome).constLast();
        QCOMPARE(request.queryParameter("count"), "3");
        QCOMPARE(request.queryParameter("format"), "html");
        QCOMPARE(request.queryParameter("mode"), "lite");
        if (isRefresh)
            QCOMPARE(request.queryParameter("since_id"), "s" + existing.section(u' ', 0, 0));
    }

    void gapItemHasItsOwnKey()
    {
        m_fake.setAnswer("GET", kHome, page({9, 8, 7}));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5"));
        // Refresh of 9 8 7 over "5" with gap detection gives "9 8 7 7g 5"; the gap item at index 3
        // holds the same status as item 2 yet has its own key.
        awaitTask(cubit.fetchTimeline({3, true, true, {}}));
        const QList<StatusListItem>& list = *cubit.state().statusList;
        QCOMPARE(list.at(3).status().id, list.at(2).status().id);
        QVERIFY(list.at(3).key() != list.at(2).key());
    }

    void refreshWaitsForThePageToApply()
    {
        m_fake.setAnswer("GET", kHome, page({9}));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5"));
        std::function<void()> apply;
        bool sawNewItems = false;
        // The callback receives a commit function and whether the page has new items; the list
        // stays as it was until commit runs.
        awaitTask(cubit.fetchTimeline({3, false, true, [&](std::function<void()> commit, bool hasNewItems) {
                                           apply = std::move(commit);
                                           sawNewItems = hasNewItems;
                                       }}));
        QVERIFY(sawNewItems);
        QCOMPARE(describe(cubit.state().statusList), "5");
        QVERIFY(cubit.state().isRefreshing);
        // Commit is called twice, yet the page is applied only once.
        apply();
        apply();
        QCOMPARE(describe(cubit.state().statusList), "9 5");
        QVERIFY(!cubit.state().isRefreshing);
    }

    void failuresEndPagingOnlyForClientErrors_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("hasMoreItems");
        // A 4xx answer ends paging, while a server error or dropped connection leaves paging on.
        QTest::newRow("404") << FakeAnswer::json(404, QJsonDocument(QJsonObject {{"error", "gone"}}))
                             << false;
        QTest::newRow("500") << FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})) << true;
        QTest::newRow("connection dropped") << FakeAnswer::dropped() << true;
    }

    void failuresEndPagingOnlyForClientErrors()
    {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, hasMoreItems);
        m_fake.setAnswer("GET", kHome, answer);
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5"));
        // A failed load of more returns an empty result, sets loadMoreError and keeps the list.
        QVERIFY(!awaitTask(cubit.fetchTimeline({})));
        QCOMPARE(cubit.state().hasMoreItems, hasMoreItems);
        QVERIFY(cubit.state().loadMoreError);
        QVERIFY(!cubit.state().footerLoadErrorText().isEmpty());
        QVERIFY(!cubit.state().isLoadingMore);
        QCOMPARE(describe(cubit.state().statusList), "5");

        // A failed refresh sets refreshError instead.
        QVERIFY(!awaitTask(cubit.fetchTimeline({3, false, true, {}})));
        QVERIFY(cubit.state().refreshError);
        QVERIFY(!cubit.state().isRefreshing);
    }

    // The user reads a sentence; what the answer lacked goes to the log.
    void undecodableAnswerIsLoggedAndShownAsASentence()
    {
        // The status lacks its user and other fields, so decoding fails.
        m_fake.setAnswer("GET", kHome,
            FakeAnswer::json(200, QJsonDocument(QJsonArray {QJsonObject {{"id", "s7"}, {"rawid", 7}}})));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5"));
        QVERIFY(!awaitTask(cubit.fetchTimeline({3, false, true, {}})));
        QVERIFY(cubit.state().refreshError);
        QCOMPARE(cubit.state().refreshError->kind, Failure::Kind::Decoding);
        QCOMPARE(cubit.state().refreshErrorText(), AppTexts::errorCouldntLoadContent());
        const QString logged = logger().recentEvents().constLast().lines.join(u'\n');
        QVERIFY2(logged.contains("Loading the timeline failed"), qPrintable(logged));
        QVERIFY2(
            logged.contains(cubit.state().refreshError->detail.section(u'\n', 0, 0)), qPrintable(logged));
    }

    void errorLastsUntilTheNextChange()
    {
        m_fake.setAnswer("GET", kHome, FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5 4"));
        awaitTask(cubit.fetchTimeline({}));
        QVERIFY(cubit.state().loadMoreError);

        // A new load clears the other kind's error: after the failed refresh, loadMoreError is
        // gone and the footer text is empty.
        awaitTask(cubit.fetchTimeline({3, false, true, {}}));
        QVERIFY(cubit.state().refreshError);
        QVERIFY(!cubit.state().loadMoreError);
        QVERIFY(cubit.state().footerLoadErrorText().isEmpty());

        // A deletion changes the list and clears the refresh error; the list is checked with
        // QTRY_COMPARE, which waits for the event to be handled.
        m_events.fireEvent(
            StatusActivityEvent {Status::fromJson(statusJson(4)), StatusActivity::Deleted, {}});
        QTRY_COMPARE(describe(cubit.state().statusList), "5");
        QVERIFY(!cubit.state().refreshError);

        // This load of more still fails with 500; the refresh that follows succeeds and clears
        // both errors.
        awaitTask(cubit.fetchTimeline({}));
        m_fake.setAnswer("GET", kHome, page({9}));
        awaitTask(cubit.fetchTimeline({3, false, true, {}}));
        QCOMPARE(describe(cubit.state().statusList), "9 5");
        QVERIFY(!cubit.state().loadMoreError && !cubit.state().refreshError);
    }

    void fillsGaps_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("gapsAfter");
        // A refresh of 2 over "10 9" leaves "1000 999 999g 10 9"; filling the gap asks up to 60
        // statuses below s999 and above s10, and a full page of 60 (999 down to 940) leaves a new
        // gap while 59 (999 down to 941) closes it.
        QTest::newRow("a full page leaves a gap") << 60 << 1;
        QTest::newRow("a short page closes it") << 59 << 0;
    }

    void fillsGaps()
    {
        QFETCH(int, pageSize);
        QFETCH(int, gapsAfter);
        m_fake.setAnswer("GET", kHome, page({1000, 999}));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("10 9"));
        awaitTask(cubit.fetchTimeline({2, true, true, {}}));
        QCOMPARE(describe(cubit.state().statusList), "1000 999 999g 10 9");
        const QString gapKey = cubit.state().statusList->at(2).key();

        m_fake.setAnswer("GET", kHome, page(idsFrom(999, 1000 - pageSize)));
        awaitTask(cubit.loadGap(gapKey));
        const FakeRequest request = m_fake.requestsTo(kHome).constLast();
        QCOMPARE(request.queryParameter("max_id"), "s999");
        QCOMPARE(request.queryParameter("since_id"), "s10");
        QCOMPARE(request.queryParameter("count"), "60");

        const QList<StatusListItem>& list = *cubit.state().statusList;
        // The repeated 999 is dropped, so pageSize − 1 items replace the gap: 2 + 59 + 1 + 2 = 64
        // items for a full page, 2 + 58 + 0 + 2 = 62 for a short one.
        QCOMPARE(list.size(), 2 + (pageSize - 1) + gapsAfter + 2);
        QCOMPARE(std::count_if(list.cbegin(), list.cend(), [](const auto& item) { return item.isGap(); }),
            gapsAfter);
        // The old gap's place now holds 998, the newest status it had hidden.
        QCOMPARE(list.at(2).status().rawId, 998);
        QVERIFY(cubit.state().loadingGapIds.isEmpty());
    }

    void gapWithoutNeighbourOnlyClearsItsMark()
    {
        m_fake.setAnswer("GET", kHome, page({9, 8}));
        // From an empty list a full refresh of 2 leaves a gap item after 8 with no older status
        // below it.
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf(""));
        awaitTask(cubit.fetchTimeline({2, true, true, {}}));
        QCOMPARE(describe(cubit.state().statusList), "9 8 8g");
        m_fake.clearRequests();
        QSignalSpy changes(&cubit, &CubitBase::stateChanged);
        // Loading that gap sends no request; it only sets and clears the loading mark, two state
        // changes.
        awaitTask(cubit.loadGap(cubit.state().statusList->at(2).key()));
        QCOMPARE(changes.count(), 2);
        QVERIFY(cubit.state().loadingGapIds.isEmpty());
        QCOMPARE(describe(cubit.state().statusList), "9 8 8g");
        QVERIFY(m_fake.requests().isEmpty());
    }

    void gapFailureStaysOnTheGap()
    {
        m_fake.setAnswer("GET", kHome, page({9, 8}));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("3"));
        awaitTask(cubit.fetchTimeline({2, true, true, {}}));
        const QString gapKey = cubit.state().statusList->at(2).key();
        m_fake.setAnswer("GET", kHome, FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})));
        awaitTask(cubit.loadGap(gapKey));
        // A failed gap load keeps the gap item and records the error under its key; the text is
        // the API error after "Fanfou: ".
        QVERIFY(cubit.state().gapErrors.contains(gapKey));
        QCOMPARE(cubit.state().gapErrorText(gapKey), "Fanfou: busy");
        QCOMPARE(describe(cubit.state().statusList), "9 8 8g 3");
    }

    void deletedStatusLeavesTheList()
    {
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("9 8 7"));
        Status deleted = Status::fromJson(statusJson(8));
        // Both the Deleting and the Deleted event are sent; in the end status 8 is gone.
        m_events.fireEvent(StatusActivityEvent {deleted, StatusActivity::Deleting, {}});
        m_events.fireEvent(StatusActivityEvent {deleted, StatusActivity::Deleted, {}});
        QTRY_COMPARE(describe(cubit.state().statusList), "9 7");
    }

    void persistsTheHeadOfTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("restored");
        // Only items before the first gap are stored: "9g 9 8" stores none, "9 8 8g 5" stores 9 8,
        // and of 500 items, 1000 down to 501, the newest 300, down to 701, are stored.
        QTest::newRow("gap first stores nothing") << "9g 9 8"
                                                  << "";
        QTest::newRow("items before the first gap") << "9 8 8g 5"
                                                    << "9 8";
        QTest::newRow("500 items store 300")
            << describe(itemsWithIds(idsFrom(1000, 501))) << describe(itemsWithIds(idsFrom(1000, 701)));
    }

    void persistsTheHeadOfTheList()
    {
        QFETCH(QString, list);
        QFETCH(QString, restored);
        // The load answers with an empty page; the stored key is checked after this cubit is
        // destroyed.
        m_fake.setAnswer("GET", kHome, page({}));
        {
            TimelineCubit cubit(
                m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf(list), "homeTimeline");
            awaitTask(cubit.fetchTimeline({}));
        }
        // The key joins the account's unique id, the name given to the cubit and the user id:
        // "~me" + "homeTimeline" + "-me".
        QVERIFY(m_storage->read("~mehomeTimeline-me").isObject());
        TimelineCubit reopened(
            m_account, repository(), m_events, m_storage, kHomeOfMe, std::nullopt, "homeTimeline");
        QCOMPARE(describe(reopened.state().statusList), restored);
        QCOMPARE(reopened.state().hasMoreItems, false);

        // Without a name nothing is restored and the list stays null.
        TimelineCubit unnamed(m_account, repository(), m_events, m_storage, kHomeOfMe);
        QCOMPARE(describe(unnamed.state().statusList), "null");
    }

    void restoresOnlyWhatHasTheRightType_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("hasMoreItems");
        QTest::addColumn<bool>("hasTimestamp");
        // The timeline is stored as JSON text inside the object, not as an array.
        const QString twoStatuses = QJsonDocument(QJsonArray {statusJson(9), statusJson(8)}).toJson();
        QTest::newRow("all well") << QJsonObject {{"timeline", twoStatuses}, {"hasMoreItems", false},
            {"timestamp", 5}} << "9 8"
                                  << false << true;
        // A field of the wrong type takes its default, hasMoreItems true and no timestamp, while
        // the list itself is still read.
        QTest::newRow("wrong field types take defaults")
            << QJsonObject {{"timeline", twoStatuses}, {"hasMoreItems", "no"}, {"timestamp", "5"}} << "9 8"
            << true << false;
        // The timestamp must be a whole number; 5.5 is rejected.
        QTest::newRow("fractional timestamp")
            << QJsonObject {{"timeline", twoStatuses}, {"timestamp", 5.5}} << "9 8" << true << false;
        QTest::newRow("timeline not a text") << QJsonObject {{"timeline", 5}} << "null" << true << false;
        QTest::newRow("timeline not JSON") << QJsonObject {{"timeline", "[{"}} << "null" << true << false;
        // One status that fails to decode discards the whole timeline.
        QTest::newRow("status without its fields")
            << QJsonObject {{"timeline", "[{\"id\":\"s1\"}]"}} << "null" << true << false;
    }

    void restoresOnlyWhatHasTheRightType()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(QString, list);
        QFETCH(bool, hasMoreItems);
        QFETCH(bool, hasTimestamp);
        m_storage->write("~mehomeTimeline-me", stored);
        TimelineCubit cubit(
            m_account, repository(), m_events, m_storage, kHomeOfMe, std::nullopt, "homeTimeline");
        QCOMPARE(describe(cubit.state().statusList), list);
        QCOMPARE(cubit.state().hasMoreItems, hasMoreItems);
        QCOMPARE(cubit.state().timestamp.has_value(), hasTimestamp);
    }

    void holderClosedOrGoneDuringAFetchIsLeftAlone()
    {
        m_fake.setAnswer("GET", kHome, page({9}));
        TimelineCubit closed(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5"));
        // The task is started but not awaited, so the refresh is still in flight when the cubit is
        // closed.
        auto task = closed.fetchTimeline({3, false, true, {}});
        QVERIFY(closed.state().isRefreshing);
        QSignalSpy changes(&closed, &CubitBase::stateChanged);
        closed.close();
        QVERIFY(!awaitTask(std::move(task)));
        // After close the late answer emits no stateChanged and leaves the list as it was.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(describe(closed.state().statusList), "5");

        // Deleting the cubit mid-fetch makes its task end with an empty result.
        auto* gone = new TimelineCubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5"));
        auto orphan = gone->fetchTimeline({});
        delete gone;
        QVERIFY(!awaitTask(std::move(orphan)));
    }

    void holderClosedOrGoneDuringAGapOrPagedLoadIsLeftAlone()
    {
        m_fake.setAnswer("GET", kHome, page({9, 8}));
        TimelineCubit closed(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("3"));
        awaitTask(closed.fetchTimeline({2, true, true, {}}));
        const QString gapKey = closed.state().statusList->at(2).key();
        auto gapLoad = closed.loadGap(gapKey);
        QVERIFY(closed.state().isGapLoading(gapKey));
        QSignalSpy changes(&closed, &CubitBase::stateChanged);
        closed.close();
        awaitTask(std::move(gapLoad));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(describe(closed.state().statusList), "9 8 8g 3");

        // The first user-timeline answer is the newest status; the page answer is never asked for,
        // as only one request reaches the fake before the cubit is gone.
        m_fake.setAnswers("GET", kUserTimeline, {newestOf(50, 70), page({12, 11})});
        m_fake.setAnswer("GET", kUserShow, profileWith(71));
        auto* gone = new TimelineCubit(m_account, repository(), m_events, m_storage, kOldestFirstOfMe);
        auto orphan = gone->fetchTimeline({});
        delete gone;
        QVERIFY(!awaitTask(std::move(orphan)));
        QCOMPARE(m_fake.requestsTo(kUserTimeline).size(), 1);
    }

    void userTimelineAsksFromTheNewestReviewedStatus()
    {
        QList<StatusListItem> items {StatusListItem(Status::fromJson(statusJson(9, "draft【审核中】"))),
            StatusListItem(Status::fromJson(statusJson(8)))};
        m_fake.setAnswer("GET", kUserTimeline, page({}));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage,
            {.operation = Operation::UserTimeline, .userId = "someone"}, items);
        // The text of status 9 ends with the pending-review mark, so the refresh asks since s8,
        // the newest status without it.
        awaitTask(cubit.fetchTimeline({60, false, true, {}}));
        const FakeRequest request = m_fake.requestsTo(kUserTimeline).constLast();
        QCOMPARE(request.queryParameter("since_id"), "s8");
        QCOMPARE(request.queryParameter("id"), "someone");
    }

    void contextJoinsBothConversations_data()
    {
        QTest::addColumn<QString>("inReplyTo");
        QTest::addColumn<QList<FakeAnswer>>("answers");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("errorStatus");
        const FakeAnswer forbidden = FakeAnswer::json(403, QJsonDocument(QJsonObject {{"error", "private"}}));
        const FakeAnswer missing = FakeAnswer::json(404, QJsonDocument(QJsonObject {{"error", "gone"}}));
        // Context loads the conversation of s5 and, given a reply target, that of s4; the pages
        // are merged newest first with duplicates dropped, so 5 7 and 7 6 give 7 6 5.
        QTest::newRow("both answer") << "s4" << QList {page({5, 7}), page({7, 6})} << "7 6 5" << 0;
        // One failure is ignored when the other request answers.
        QTest::newRow("one fails") << "s4" << QList {missing, page({7, 6})} << "7 6" << 0;
        QTest::newRow("both fail") << "s4" << QList {missing, forbidden} << "" << 404;
        // When both fail, a 403 gives way to the other status, so 403 then 404 still reports 404.
        QTest::newRow("a refusal yields to the other reason")
            << "s4" << QList {forbidden, missing} << "" << 404;
        QTest::newRow("no reply target answers") << "" << QList {page({5})} << "5" << 0;
        // With no reply target a 403 is reported as it is.
        QTest::newRow("no reply target fails") << "" << QList {forbidden} << "" << 403;
    }

    void contextJoinsBothConversations()
    {
        QFETCH(QString, inReplyTo);
        QFETCH(QList<FakeAnswer>, answers);
        QFETCH(QString, expected);
        QFETCH(int, errorStatus);
        m_fake.setAnswers("GET", kContext, answers);
        TimelineCubit cubit(m_account, repository(), m_events, m_storage,
            {.operation = Operation::Context, .statusId = "s5", .inReplyToStatusId = inReplyTo});
        awaitTask(cubit.fetchTimeline({}));
        QCOMPARE(describe(cubit.state().statusList.value_or(QList<StatusListItem>())), expected);
        QCOMPARE(bool(cubit.state().loadMoreError), errorStatus != 0);
        if (errorStatus) {
            // An error ends paging and shows a footer text.
            QCOMPARE(cubit.state().hasMoreItems, false);
            QVERIFY(!cubit.state().footerLoadErrorText().isEmpty());
        }
        QStringList ids;
        for (const FakeRequest& request : m_fake.requestsTo(kContext))
            ids.append(request.queryParameter("id"));
        const QStringList expectedIds = inReplyTo.isEmpty() ? QStringList {"s5"} : QStringList {"s5", "s4"};
        QCOMPARE(ids, expectedIds);
    }

    void listModelFollowsTheState()
    {
        m_fake.setAnswer("GET", kHome, page({9, 8}));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kHomeOfMe, itemsOf("5 4"));
        TimelineListModel model(&cubit);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // The model starts with the cubit's two rows.
        QCOMPARE(model.rowCount(), 2);
        const QString firstKey = model.index(0).data(TimelineListModel::KeyRole).toString();
        awaitTask(cubit.fetchTimeline({2, true, true, {}}));
        // A refresh of 2 over "5 4" gives "9 8 8g 5 4": the model inserts three rows at 0 in one
        // signal without a reset, and the old first row keeps its key at row 3.
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.index(3).data(TimelineListModel::KeyRole).toString(), firstKey);
        QVERIFY(model.index(2).data(TimelineListModel::IsGapRole).toBool());
    }

    void pagedTimelineAnchorsEveryPage()
    {
        // A request of count 1 with no page, anchor or format fetches the newest status, s50,
        // whose user has 120 statuses; each later page keeps max_id=s50, and with startPage 2 the
        // two loads ask pages 2 and 3.
        m_fake.setAnswers("GET", kUserTimeline, {newestOf(50, 120), page({30, 29}), page({28})});
        TimelineCubit cubit(m_account, repository(), m_events, m_storage,
            {.operation = Operation::UserTimeline,
                .paging = Paging::AnchoredPages,
                .userId = "me",
                .startPage = 2});
        awaitTask(cubit.fetchTimeline({}));
        awaitTask(cubit.fetchTimeline({}));
        const QList<FakeRequest> requests = m_fake.requestsTo(kUserTimeline);
        QCOMPARE(requests.size(), 3);
        const QStringList names {"count", "page", "max_id", "format"};
        QCOMPARE(queryOf(requests.at(0), names), "count=1 page= max_id= format=");
        QCOMPARE(queryOf(requests.at(1), names), "count=60 page=2 max_id=s50 format=html");
        QCOMPARE(queryOf(requests.at(2), names), "count=60 page=3 max_id=s50 format=html");
        QCOMPARE(describe(cubit.state().statusList), "30 29 28");
        QCOMPARE(cubit.totalStatusesValue(), QVariant(qint64(120)));
    }

    void goingToAPageKeepsTheAnchor()
    {
        m_fake.setAnswers("GET", kUserTimeline, {newestOf(50, 600), page({30, 29}), page({10})});
        TimelineCubit cubit(m_account, repository(), m_events, m_storage,
            {.operation = Operation::UserTimeline, .paging = Paging::AnchoredPages, .userId = "me"});
        awaitTask(cubit.fetchTimeline({}));
        // goToPage replaces the list with page 7, still under max_id=s50.
        cubit.goToPage(7);
        QTRY_COMPARE(describe(cubit.state().statusList), "10");
        const QList<FakeRequest> requests = m_fake.requestsTo(kUserTimeline);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(queryOf(requests.at(2), {"page", "max_id"}), "page=7 max_id=s50");
        QCOMPARE(cubit.currentPage(), 8);
    }

    void reversedTimelineReadsOldestFirst()
    {
        // After the anchor s50, reading goes backwards from page 2 to page 1 under max_id=s50,
        // each page shown oldest first, then asks statuses newer than s50 by since_id: 11 12, 13
        // 50, 51.
        m_fake.setAnswers(
            "GET", kUserTimeline, {newestOf(50, 70), page({12, 11}), page({50, 13}), page({51})});
        m_fake.setAnswer("GET", kUserShow, profileWith(71));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, kOldestFirstOfMe);
        for (int load = 0; load < 3; ++load)
            awaitTask(cubit.fetchTimeline({}));
        const QList<FakeRequest> requests = m_fake.requestsTo(kUserTimeline);
        QCOMPARE(requests.size(), 4);
        const QStringList names {"page", "max_id", "since_id"};
        QCOMPARE(queryOf(requests.at(1), names), "page=2 max_id=s50 since_id=");
        QCOMPARE(queryOf(requests.at(2), names), "page=1 max_id=s50 since_id=");
        QCOMPARE(queryOf(requests.at(3), names), "page=1 max_id= since_id=s50");
        QCOMPARE(describe(cubit.state().statusList), "11 12 13 50 51");
        QVERIFY(cubit.state().hasMoreItems);
    }

    void favoritesPageByNumber()
    {
        m_fake.setAnswers("GET", kFavorites, {page({9}), page({8})});
        TimelineCubit cubit(m_account, repository(), m_events, m_storage,
            {.operation = Operation::Favorites, .userId = "me"});
        awaitTask(cubit.fetchTimeline({}));
        // The refresh in between sends no request, and the next load asks page 2.
        awaitTask(cubit.fetchTimeline({60, false, true, {}}));
        awaitTask(cubit.fetchTimeline({}));
        const QList<FakeRequest> requests = m_fake.requestsTo(kFavorites);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).queryParameter("page"), "1");
        QCOMPARE(requests.at(1).queryParameter("page"), "2");
        QCOMPARE(describe(cubit.state().statusList), "9 8");
    }

    void eachSourceAsksOnlyWhatItCan_data()
    {
        QTest::addColumn<TimelineSource>("source");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QStringList>("requests");
        const TimelineSource anchored {
            .operation = Operation::UserTimeline, .paging = Paging::AnchoredPages, .userId = "me"};
        const TimelineSource context {.operation = Operation::Context, .statusId = "s9"};
        // Each row names the source, the load over "9 8 8g 5" and the requests expected: a refresh
        // asks above s9, more asks below s5, and the gap asks between s8 and s5.
        QTest::newRow("home refresh")
            << kHomeOfMe << "refresh"
            << QStringList {"/statuses/home_timeline.json id=me since_id=s9 max_id="};
        QTest::newRow("home gap") << kHomeOfMe << "gap"
                                  << QStringList {"/statuses/home_timeline.json id=me since_id=s5 max_id=s8"};
        QTest::newRow("mentions more") << TimelineSource {.operation = Operation::Mentions,
            .userId = "me"} << "more" << QStringList {"/statuses/mentions.json id=me since_id= max_id=s5"};
        QTest::newRow("photos refresh")
            << TimelineSource {.operation = Operation::PhotoTimeline, .userId = "u1"} << "refresh"
            << QStringList {"/photos/user_timeline.json id=u1 since_id=s9 max_id="};
        QTest::newRow("public search gap")
            << TimelineSource {.operation = Operation::PublicTimeline, .query = "cats"} << "gap"
            << QStringList {"/search/public_timeline.json id= q=cats since_id=s5 max_id=s8"};
        QTest::newRow("user search more")
            << TimelineSource {.operation = Operation::UserTimeline, .userId = "u1", .query = "cats"}
            << "more" << QStringList {"/search/user_timeline.json id=u1 q=cats since_id= max_id=s5"};
        // Context, anchored and oldest-first pages and favourites send nothing on refresh or gap,
        // and a paging mode a source cannot serve sends nothing at all.
        QTest::newRow("context refresh asks nothing") << context << "refresh" << QStringList {};
        QTest::newRow("context gap asks nothing") << context << "gap" << QStringList {};
        QTest::newRow("anchored pages refresh asks nothing") << anchored << "refresh" << QStringList {};
        QTest::newRow("anchored pages gap asks nothing") << anchored << "gap" << QStringList {};
        QTest::newRow("oldest first refresh asks nothing") << kOldestFirstOfMe << "refresh" << QStringList {};
        QTest::newRow("favourites refresh asks nothing") << TimelineSource {.operation = Operation::Favorites,
            .userId = "me"} << "refresh" << QStringList {};
        QTest::newRow("favourites by status id cannot load") << TimelineSource {
            .operation = Operation::Favorites,
            .paging = Paging::ByStatusId,
            .userId = "me"} << "more" << QStringList {};
        QTest::newRow("home by page number cannot load")
            << TimelineSource {.operation = Operation::HomeTimeline, .paging = Paging::ByPageNumber} << "more"
            << QStringList {};
    }

    void eachSourceAsksOnlyWhatItCan()
    {
        QFETCH(TimelineSource, source);
        QFETCH(QString, load);
        QFETCH(QStringList, requests);
        for (const QByteArray& path :
            {kHome, QByteArray("/statuses/mentions.json"), QByteArray("/photos/user_timeline.json"),
                QByteArray("/search/public_timeline.json"), QByteArray("/search/user_timeline.json")})
            m_fake.setAnswer("GET", path, page({}));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, source, itemsOf("9 8 8g 5"));
        // Index 2 of "9 8 8g 5" is the gap item on 8.
        if (load == "gap")
            awaitTask(cubit.loadGap(cubit.state().statusList->at(2).key()));
        else
            awaitTask(cubit.fetchTimeline({60, false, load == "refresh", {}}));
        QStringList asked;
        for (const FakeRequest& request : m_fake.requests())
            asked.append(QString::fromUtf8(request.path) + " "
                + queryOf(request,
                    request.path.contains("search") ? QStringList {"id", "q", "since_id", "max_id"}
                                                    : QStringList {"id", "since_id", "max_id"}));
        QCOMPARE(asked, requests);
        // Whatever the source, no loading flag or gap mark is left set.
        QVERIFY(!cubit.state().isRefreshing && !cubit.state().isLoadingMore);
        QVERIFY(cubit.state().loadingGapIds.isEmpty());
    }

    void queryChangeMidLoadShowsOnlyTheNewQuery_data()
    {
        QTest::addColumn<TimelineSource>("source");
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("public search") << TimelineSource {.operation = Operation::PublicTimeline,
            .query = "old"} << QByteArray("/search/public_timeline.json");
        QTest::newRow("user search") << TimelineSource {.operation = Operation::UserTimeline,
            .userId = "u1",
            .query = "old"} << QByteArray("/search/user_timeline.json");
    }

    void queryChangeMidLoadShowsOnlyTheNewQuery()
    {
        QFETCH(TimelineSource, source);
        QFETCH(QByteArray, path);
        FakeAnswer late = page({9, 8});
        // The first two answers arrive after 600 ms, so both old loads are still pending when the
        // query changes.
        late.withDelay(std::chrono::milliseconds(600));
        m_fake.setAnswers("GET", path, {late, late, page({5})});
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, source, itemsOf("20"));
        auto oldLoad = cubit.fetchTimeline({});
        auto oldRefresh = cubit.fetchTimeline({60, false, true, {}});
        QTRY_COMPARE(m_fake.requestsTo(path).size(), 2);

        // updateSearch empties the list and drops the loading flags at once.
        cubit.updateSearch("new");
        QCOMPARE(describe(cubit.state().statusList), "");
        QVERIFY(!cubit.state().isLoadingMore && !cubit.state().isRefreshing);
        const auto newLoad = awaitTask(cubit.fetchTimeline({}));
        QVERIFY(newLoad);
        // The old loads end with empty results and their late pages never reach the list.
        QVERIFY(!awaitTask(std::move(oldLoad)));
        QVERIFY(!awaitTask(std::move(oldRefresh)));

        QCOMPARE(describe(cubit.state().statusList), "5");
        QVERIFY(!cubit.state().isLoadingMore && !cubit.state().isRefreshing);
        const QList<FakeRequest> requests = m_fake.requestsTo(path);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(2).queryParameter("q"), "new");
    }

    void startingOverPagesFromTheStart_data()
    {
        QTest::addColumn<TimelineSource>("source");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("firstPageAfterClearing");
        QTest::newRow("favourites") << TimelineSource {.operation = Operation::Favorites, .userId = "me"}
                                    << kFavorites << "page=1 max_id=";
        QTest::newRow("oldest first takes a new anchor")
            << kOldestFirstOfMe << kUserTimeline << "page= max_id=";
    }

    void startingOverPagesFromTheStart()
    {
        QFETCH(TimelineSource, source);
        QFETCH(QByteArray, path);
        QFETCH(QString, firstPageAfterClearing);
        // After clearing, favourites ask page 1 again and oldest first asks a fresh anchor with no
        // page or max_id.
        m_fake.setAnswers("GET", path, {newestOf(50, 70), page({12, 11})});
        m_fake.setAnswer("GET", kUserShow, profileWith(70));
        TimelineCubit cubit(m_account, repository(), m_events, m_storage, source);
        awaitTask(cubit.fetchTimeline({}));
        cubit.clearTimeline();
        QCOMPARE(describe(cubit.state().statusList), "");
        const qsizetype before = m_fake.requestsTo(path).size();
        awaitTask(cubit.fetchTimeline({}));
        QCOMPARE(queryOf(m_fake.requestsTo(path).at(before), {"page", "max_id"}), firstPageAfterClearing);
    }

private:
    std::shared_ptr<ApiRepository> repository() const
    {
        // Each call builds a new repository over the shared transport with the test account's
        // credentials.
        return std::make_shared<ApiRepository>(m_account.credentials, m_network);
    }

    FakeService m_fake;
    NetworkTransport m_network;
    UserAccount m_account;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
    // Event stream shared by every cubit in a slot; tests fire status events on it.
    EventStreamService m_events;
};

QTEST_GUILESS_MAIN(TestTimelineCubit)
#include "tst_timeline_cubit.moc"
