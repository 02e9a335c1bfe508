/*
 * Tests PagedTimelineController over a TimelineCubit that reads user u1's timeline in anchored
 * pages. Data-driven tests cover its static page arithmetic; the others queue answers on the fake
 * and check the state the controller exposes and the exact queries it sends when starting, jumping
 * and retrying. A start first asks for one status with count=1, whose user's statuses_count sets
 * the page total; each page is then fetched with count=60 and max_id set to that newest status's
 * id. init builds a new fake API, storage and cubit per test.
 */
#include "data/boxes/CubitStorage.h"
#include "data/events/EventStreamService.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/paged/PagedTimelineController.h"

#include "tests/common/FakeApi.h"
#include "tests/shell/router/RouterFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

const QByteArray kUserTimeline = "/statuses/user_timeline.json";

// A status with id "s<rawId>" by user u1; every status carries the user's statuses_count that the
// page total is computed from.
QJsonObject statusJson(int rawId, int userStatuses)
{
    return {
        {"id", QStringLiteral("s%1").arg(rawId)},
        {"rawid", rawId},
        {"text", QStringLiteral("status %1").arg(rawId)},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"user",
            QJsonObject {{"id", "u1"}, {"unique_id", "~u1"}, {"screen_name", "Ann"},
                {"statuses_count", userStatuses}}},
    };
}

// A 200 JSON array of the given statuses, all reporting the same statuses_count.
FakeAnswer page(const QList<int>& rawIds, int userStatuses)
{
    QJsonArray array;
    for (int rawId : rawIds)
        array.append(statusJson(rawId, userStatuses));
    return FakeAnswer::json(200, QJsonDocument(array));
}

UserAccount account()
{
    UserAccount account = RouterFixture::account(QStringLiteral("~me"), QStringLiteral("me"));
    account.credentials = Credentials {"test-access-token", "test-access-secret"};
    return account;
}

// Renders the chosen parameters as "name=value" joined by spaces; a missing parameter shows as
// "name=", as the first request's check relies on.
QString queryOf(const FakeRequest& request, const QStringList& names)
{
    QStringList pairs;
    for (const QString& name : names)
        pairs.append(name + u'=' + request.queryParameter(name));
    return pairs.join(u' ');
}

} // namespace

// Reading a user's statuses page by page.
class TestPagedTimeline : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new fake per test, so queued answers and recorded requests never carry over.
        m_api.emplace();
        QVERIFY(m_api->start());
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
        m_timeline.emplace(account(), m_api->repository(), m_events, m_storage,
            TimelineSource {.operation = TimelineSource::Operation::UserTimeline,
                .paging = TimelineSource::Paging::AnchoredPages,
                .userId = "u1"});
    }

    void cleanup()
    {
        // The timeline goes before the fake API whose repository it reads from.
        m_timeline.reset();
        m_api.reset();
        m_storage.reset();
        m_dir.reset();
    }

    void pageCount_data()
    {
        // -1: the count is unknown.
        QTest::addColumn<qint64>("statuses");
        QTest::addColumn<int>("pages");
        QTest::newRow("unknown") << qint64(-1) << 0;
        QTest::newRow("none") << qint64(0) << 0;
        QTest::newRow("one") << qint64(1) << 1;
        // 60 statuses per page, rounded up: 61 gives 2, and 20481 gives 341 full pages plus 21
        // statuses, 342; an unknown or zero count gives 0.
        QTest::newRow("a full page") << qint64(60) << 1;
        QTest::newRow("one more") << qint64(61) << 2;
        QTest::newRow("many") << qint64(20481) << 342;
    }

    void pageCount()
    {
        QFETCH(qint64, statuses);
        QFETCH(int, pages);
        QCOMPARE(
            PagedTimelineController::pageCount(statuses < 0 ? std::nullopt : std::optional(statuses)), pages);
    }

    void scrubberReleasesAtTheNearestPage_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("page");
        // Rounds to the nearest page, halves going up (3.5 gives 4), and clamps into 1..total, so
        // 0.2 gives 1 and 9.6 gives 9; with a total of 0 the result is 1.
        QTest::newRow("3.4") << 3.4 << 9 << 3;
        QTest::newRow("3.5") << 3.5 << 9 << 4;
        QTest::newRow("below the first") << 0.2 << 9 << 1;
        QTest::newRow("past the last") << 9.6 << 9 << 9;
        QTest::newRow("total unknown") << 2.0 << 0 << 1;
    }

    void scrubberReleasesAtTheNearestPage()
    {
        QFETCH(double, value);
        QFETCH(int, total);
        QFETCH(int, page);
        QCOMPARE(PagedTimelineController::pageAt(value, total), page);
    }

    void sixtyStatusesMakeOnePageWithoutAScrubber()
    {
        // One answer for the count probe and one for the first page.
        fake().setAnswers("GET", kUserTimeline, {page({90}, 60), page({90, 89}, 60)});
        PagedTimelineController controller(&*m_timeline);
        QCOMPARE(controller.totalPages(), 0);
        controller.start();
        QTRY_COMPARE(controller.totalPages(), 1);
        QVERIFY(!controller.canBrowse());
        QVERIFY(!controller.canGoNewest());
        QVERIFY(!controller.canGoOldest());
    }

    void theButtonsAndTheHeaderFollowThePageShown()
    {
        // Served in order: the probe, page 1, the jumped-to page, then page 1 again.
        fake().setAnswers(
            "GET", kUserTimeline, {page({90}, 61), page({90, 89}, 61), page({30}, 61), page({90, 89}, 61)});
        PagedTimelineController controller(&*m_timeline);
        controller.start();
        QTRY_VERIFY(m_timeline->state().statusList && m_timeline->state().statusList->size() == 2);
        // The holder counts one ahead after a fetch; the header shows the page shown.
        QCOMPARE(controller.shownPage(), 1);
        QCOMPARE(controller.totalPages(), 2);
        QVERIFY(controller.canBrowse());
        QVERIFY(!controller.canGoNewest());
        QVERIFY(controller.canGoOldest());
        // The footer offers no next page: that is a jump.
        QVERIFY(!controller.footerState().value<TimelineState>().hasMoreItems);

        // With 2 pages, a jump to 5 loads page 2, as the third request's page=2 shows.
        QVERIFY(controller.jumpToPage(5));
        // No other jump while that page loads.
        QVERIFY(!controller.canGoNewest());
        QVERIFY(!controller.jumpToPage(1));
        QTRY_VERIFY(m_timeline->state().statusList && m_timeline->state().statusList->size() == 1);
        QCOMPARE(controller.shownPage(), 2);
        QVERIFY(controller.canGoNewest());
        QVERIFY(!controller.canGoOldest());

        QVERIFY(controller.jumpToPage(1));
        QTRY_VERIFY(m_timeline->state().statusList && m_timeline->state().statusList->size() == 2);
        const QList<FakeRequest> requests = fake().requestsTo(kUserTimeline);
        QCOMPARE(requests.size(), 4);
        const QStringList names {"id", "count", "page", "max_id", "format"};
        // The probe sends only the id; the page requests anchor on s90, the newest status the
        // probe returned.
        QCOMPARE(queryOf(requests.at(0), names), "id=u1 count=1 page= max_id= format=");
        QCOMPARE(queryOf(requests.at(1), names), "id=u1 count=60 page=1 max_id=s90 format=html");
        QCOMPARE(queryOf(requests.at(2), names), "id=u1 count=60 page=2 max_id=s90 format=html");
        QCOMPARE(queryOf(requests.at(3), names), "id=u1 count=60 page=1 max_id=s90 format=html");
    }

    void theFooterOnlyRetriesTheFailedPage()
    {
        // The first page load fails with 500; the later answers serve the requests the retry
        // makes.
        fake().setAnswers("GET", kUserTimeline,
            {page({90}, 200), FakeAnswer::text(500, "oops"), page({90}, 200), page({90, 89}, 200)});
        PagedTimelineController controller(&*m_timeline);
        controller.start();
        QTRY_VERIFY(m_timeline->state().loadMoreError.has_value());
        // After the failure the footer still offers more, which is what the retry acts on.
        QVERIFY(controller.footerState().value<TimelineState>().hasMoreItems);

        controller.retry();
        QTRY_VERIFY(m_timeline->state().statusList && m_timeline->state().statusList->size() == 2);
        // Shown without a failure: the footer asks for nothing more.
        controller.retry();
        QVERIFY(!m_timeline->state().isLoadingMore);
        const QList<FakeRequest> requests = fake().requestsTo(kUserTimeline);
        QCOMPARE(requests.size(), 4);
        QCOMPARE(requests.at(1).queryParameter("page"), QStringLiteral("1"));
        // The retried request asks for page 1 again, not the next page.
        QCOMPARE(requests.at(3).queryParameter("page"), QStringLiteral("1"));
        QCOMPARE(controller.shownPage(), 1);
    }

private:
    FakeService& fake() { return m_api->service(); }

    std::optional<FakeApi> m_api;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
    // Declared before m_timeline, so it outlives the timeline that uses it.
    EventStreamService m_events;
    // Held in an optional so init can rebuild the cubit over each new fake.
    std::optional<TimelineCubit> m_timeline;
};

QTEST_MAIN(TestPagedTimeline)
#include "tst_paged_timeline.moc"
