/*
 * These tests exercise TimelinePageController on top of a TimelineCubit that talks to a fake HTTP
 * service. Each test seeds the cubit with stored items and attaches it to a controller. It then
 * sets canned answers per method and path on the fake service, drives refresh, start, trigger or
 * loadGap, and checks rows, emitted signals and the requests made. The fake service is started
 * once. Every test gets a fresh temporary directory, fresh CubitStorage and an empty request log.
 * Async work is waited on with awaitTask, or with QTRY_COMPARE where the controller starts it
 * itself.
 */
#include "common/HostChannel.h"
#include "core/channels/HostChannelClient.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "screens/timeline/TimelinePageController.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include "tests/common/AwaitTask.h"
#include "tests/logic/activity/ActivityWorld.h"
#include "tests/common/FakeApi.h"
#include "tests/screens/timeline/TimelineStatuses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;
using namespace tavlo::fake;
using namespace tavlo::timelinestatuses;

namespace {

// Endpoint paths serve as keys for setAnswer and requestsTo, so a path must match exactly what the
// repository requests.
const QByteArray kHome = "/statuses/home_timeline.json";
const QByteArray kNotification = "/account/notification.json";
const QByteArray kDestroy = "/statuses/destroy.json";
// This path is specific to status s2, which is the status the failed-star test toggles.
const QByteArray kFavorite = "/favorites/create/s2.json";

// A canned failure: HTTP 500 with an error body of "busy". The tests expect it to reach the reader
// as text ending in ": busy".
FakeAnswer busy()
{
    return FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}}));
}

// Yields null if the index is out of range or the entry is not an AlertButtonItem, so callers
// check the list size before dereferencing.
AlertButtonItem* buttonAt(const QVariantList& actions, int index)
{
    return qobject_cast<AlertButtonItem*>(actions.value(index).value<QObject*>());
}

// Reads a row's KeyRole as a string. This lets a test follow where a given row moved after rows
// were inserted above it.
QString keyAt(const TimelineListModel* rows, int row)
{
    return rows->index(row).data(TimelineListModel::KeyRole).toString();
}

} // namespace

class TestTimelinePage : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole class. The account's uniqueId "~me" is the key its notification
    // counters are stored under in the activity state.
    void initTestCase()
    {
        QVERIFY(m_api.start());
        m_account.uniqueId = "~me";
        m_account.profile.id = "me";
        m_account.credentials = Credentials {"test-access-token", "test-access-secret"};
    }

    // emplace destroys the previous temporary directory and creates a new one, so every test
    // starts with empty storage. Clearing requests makes requestsTo count only this test's calls.
    void init()
    {
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
        m_api.service().clearRequests();
    }

    // The storage is released here, before the next init replaces the directory it was built on.
    void cleanup() { m_storage.reset(); }

    // offsetBelowTop up to 1.0 still counts as the top, while 1.5 does not. With the setting off,
    // the place is never kept even at offset 0.
    void refreshKeepsThePlaceOnlyAtTheTop_data()
    {
        QTest::addColumn<bool>("keepSetting");
        QTest::addColumn<double>("offsetBelowTop");
        QTest::addColumn<bool>("kept");
        QTest::newRow("at the top") << true << 0.0 << true;
        QTest::newRow("within a pixel of the top") << true << 1.0 << true;
        QTest::newRow("scrolled down") << true << 1.5 << false;
        QTest::newRow("setting off") << false << 0.0 << false;
    }

    void refreshKeepsThePlaceOnlyAtTheTop()
    {
        QFETCH(bool, keepSetting);
        QFETCH(double, offsetBelowTop);
        QFETCH(bool, kept);
        // Ten stored statuses seed the list; the refresh answer holds 30.
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(10, 1));
        TimelinePageController controller;
        controller.setProperty("keepRefreshPosition", keepSetting);
        controller.setProperty("offsetBelowTop", offsetBelowTop);
        controller.setTimeline(&cubit);
        const QString firstKey = keyAt(controller.rows(), 0);
        QSignalSpy positions(&controller, &TimelinePageController::positionAtRow);
        QSignalSpy finished(&controller, &TimelinePageController::refreshFinished);

        m_api.service().setAnswer("GET", kHome, page(30, 11));
        awaitTask(controller.refresh());
        QCOMPARE(finished.count(), 1);
        QVERIFY(!controller.refreshing());

        // Thirty rows with the former first row now at row 20 means 20 rows went in above it. When
        // the place is kept, positionAtRow carries exactly that row.
        QCOMPARE(controller.rows()->rowCount(), 30);
        QCOMPARE(keyAt(controller.rows(), 20), firstKey);
        QCOMPARE(positions.count(), kept ? 1 : 0);
        if (kept)
            QCOMPARE(positions.at(0).at(0).toInt(), 20);
    }

    void refreshWithoutNewStatusesReturnsToTheTop()
    {
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(10, 1));
        TimelinePageController controller;
        controller.setProperty("keepRefreshPosition", true);
        controller.setTimeline(&cubit);
        QSignalSpy positions(&controller, &TimelinePageController::positionAtRow);
        // The first refresh keeps the place and emits one positionAtRow. The second gets an empty
        // page, which must send the list back to row 0 and drop the pending anchor.
        m_api.service().setAnswer("GET", kHome, page(30, 11));
        awaitTask(controller.refresh());
        m_api.service().setAnswer("GET", kHome, FakeAnswer::json(200, QJsonDocument(QJsonArray())));
        awaitTask(controller.refresh());
        QCOMPARE(positions.count(), 2);
        QCOMPARE(positions.at(1).at(0).toInt(), 0);
        QVERIFY(!controller.anchor().isPending());
    }

    // With items(10, 1) the first row is s10, so s8 sits at row 2. An id missing from the list
    // yields row 0 and leaves nothing pending.
    void anchoredStatusGoneDropsTheAnchor_data()
    {
        QTest::addColumn<QString>("anchorId");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("pending");
        QTest::newRow("present") << "s8" << 2 << true;
        QTest::newRow("deleted") << "s99" << 0 << false;
    }

    void anchoredStatusGoneDropsTheAnchor()
    {
        QFETCH(QString, anchorId);
        QFETCH(int, row);
        QFETCH(bool, pending);
        RefreshAnchor anchor;
        anchor.anchorAt(anchorId);
        QCOMPARE(anchor.rowIn(items(10, 1)), row);
        QCOMPARE(anchor.isPending(), pending);
    }

    // An empty list gives row 0 and clears the anchor rather than keeping it for a later list.
    void emptyListLosesItsAnchor()
    {
        RefreshAnchor anchor;
        anchor.anchorAt(QStringLiteral("s8"));
        QCOMPARE(anchor.rowIn({}), 0);
        QVERIFY(!anchor.isPending());
    }

    // Having stored statuses, start anchors on the first one (s10) and sends no request.
    void tabPageOpensAnchoredOnItsFirstStatus()
    {
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(10, 1));
        TimelinePageController controller;
        controller.setProperty("keepRefreshPosition", true);
        controller.setProperty("isTabPage", true);
        controller.setTimeline(&cubit);
        controller.start();
        QCOMPARE(controller.anchor().statusId(), std::optional<QString>("s10"));
        QVERIFY(m_api.service().requests().isEmpty());
    }

    // With nothing stored, start fetches one page on its own. QTRY waits because the controller
    // does not return the task.
    void emptyTimelineLoadsItsFirstPageOnStart()
    {
        TimelineCubit cubit(m_account, m_api.repository(), m_events, m_storage, {.userId = "me"});
        TimelinePageController controller;
        controller.setTimeline(&cubit);
        m_api.service().setAnswer("GET", kHome, page(5, 1));
        controller.start();
        QTRY_COMPARE(controller.rows()->rowCount(), 5);
        QCOMPARE(m_api.service().requestsTo(kHome).size(), 1);
    }

    // Three stored statuses plus a fetched page that does not reach them leave a gap row at row 2.
    // The gap keeps its key across a failed load, so the same key is used for the retry.
    void gapRowShowsItsErrorAndRetries()
    {
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(3, 3));
        TimelinePageController controller;
        controller.setTimeline(&cubit);
        m_api.service().setAnswer("GET", kHome, page(9, 8));
        awaitTask(cubit.fetchTimeline({2, true, true, {}}));
        QVERIFY(controller.rows()->index(2).data(TimelineListModel::IsGapRole).toBool());
        const QString gapKey = keyAt(controller.rows(), 2);

        m_api.service().setAnswer(
            "GET", kHome, FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})));
        controller.loadGap(gapKey);
        QTRY_COMPARE(
            controller.rows()->index(2).data(TimelineListModel::GapErrorRole).toString(), "Fanfou: busy");

        // A successful retry fills the gap, leaving 7 plain rows with no gap row and no error
        // text.
        m_api.service().setAnswer("GET", kHome, page(7, 4));
        controller.loadGap(gapKey);
        QTRY_COMPARE(controller.rows()->rowCount(), 7);
        for (int row = 0; row < controller.rows()->rowCount(); ++row) {
            QVERIFY(!controller.rows()->index(row).data(TimelineListModel::IsGapRole).toBool());
            QVERIFY(controller.rows()->index(row).data(TimelineListModel::GapErrorRole).toString().isEmpty());
        }
    }

    // Only a refresh of the mentions tab zeroes the mention counter; the home tab leaves all 3.
    void refreshedMentionsClearTheirBadge_data()
    {
        QTest::addColumn<bool>("isMentionsTab");
        QTest::addColumn<qint64>("unreadMentions");
        QTest::newRow("mentions tab") << true << qint64(0);
        QTest::newRow("home tab") << false << qint64(3);
    }

    void refreshedMentionsClearTheirBadge()
    {
        QFETCH(bool, isMentionsTab);
        QFETCH(qint64, unreadMentions);
        // ActivityWorld is built on this test's directory and the shared event stream.
        ActivityWorld world(*m_dir, m_events);
        AccountActivityCubit& activity = world.activity;
        m_api.service().setAnswer("GET", kNotification,
            FakeAnswer::json(200,
                QJsonDocument(
                    QJsonObject {{"mentions", 3}, {"direct_messages", 2}, {"friend_requests", 1}})));
        // Counters are loaded first so the test can see which one the refresh changes.
        awaitTask(activity.checkNotifications({m_account}));
        QCOMPARE(activity.state().accountNotifications.value("~me").mentions, 3);

        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(10, 1));
        TimelinePageController controller;
        controller.setProperty("isMentionsTab", isMentionsTab);
        controller.setActivity(&activity);
        controller.setTimeline(&cubit);
        // The page's count is the account's, read from the activity.
        QCOMPARE(controller.unreadMentions(), qint64(3));
        m_api.service().setAnswer("GET", kHome, page(12, 11));
        awaitTask(controller.refresh());

        const Notification counters = activity.state().accountNotifications.value("~me");
        QCOMPARE(counters.mentions, unreadMentions);
        QCOMPARE(controller.unreadMentions(), unreadMentions);
        // Direct messages stay at 2 in both rows, so the refresh touches only mentions.
        QCOMPARE(counters.directMessages, 2);
    }

    // Only a tab page reports authors; a pushed page reports none.
    void tabPagesReportTheirAuthors_data()
    {
        QTest::addColumn<bool>("isTabPage");
        QTest::newRow("tab page") << true;
        QTest::newRow("pushed page") << false;
    }

    // A tab page hands the authors it shows to the compose page's mention
    // suggestions when it opens and with every page it takes in.
    void tabPagesReportTheirAuthors()
    {
        QFETCH(bool, isTabPage);
        ActivityWorld world(*m_dir, m_events);
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(10, 1));
        TimelinePageController controller;
        controller.setProperty("isTabPage", isTabPage);
        controller.setActivity(&world.activity);
        controller.setTimeline(&cubit);
        controller.start();
        const QHash<QString, UserProfile>& seen = world.activity.onScreenUserProfiles().profiles();
        // The stored statuses are by "me", so a tab page has reported that author on start.
        QCOMPARE(seen.contains("me"), isTabPage);

        // A status by a user not yet seen shows whether a refreshed page reports new authors too.
        QJsonObject newcomer = statusJson(11);
        newcomer.insert("user", QJsonObject {{"id", "newcomer"}, {"unique_id", "~new"}, {"screen_name", "New"}});
        m_api.service().setAnswer("GET", kHome, FakeAnswer::json(200, QJsonDocument(QJsonArray {newcomer})));
        awaitTask(controller.refresh());
        QCOMPARE(seen.contains("newcomer"), isTabPage);
        if (isTabPage)
            QCOMPARE(seen.value("newcomer").screenName, "New");
    }

    // With statuses on screen a failure becomes a toast. With statuses off screen, the statuses
    // stay and nothing is shown. With no statuses, the error text takes the list's place.
    void failedRefreshReachesTheReaderAsDecided_data()
    {
        QTest::addColumn<bool>("showsStatuses");
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<QString>("inlineError");
        QTest::newRow("over statuses on screen: a toast") << true << true << true << "";
        QTest::newRow("over statuses away: the statuses stay") << true << false << false << "";
        QTest::newRow("an empty page: in place of the list") << false << true << false << "Fanfou: busy";
    }

    void failedRefreshReachesTheReaderAsDecided()
    {
        QFETCH(bool, showsStatuses);
        QFETCH(bool, onScreen);
        QFETCH(bool, toast);
        QFETCH(QString, inlineError);
        // Either three stored statuses or an empty list, so the page is or is not showing statuses
        // when the refresh fails.
        TimelineCubit cubit(m_account, m_api.repository(), m_events, m_storage, {.userId = "me"},
            showsStatuses ? items(3, 1) : QList<StatusListItem> {});
        TimelinePageController controller;
        controller.setProperty("shown", onScreen);
        controller.setTimeline(&cubit);
        QSignalSpy notices(&controller, &TimelinePageController::noticeShown);
        m_api.service().setAnswer("GET", kHome, busy());

        awaitTask(controller.refresh());
        QCOMPARE(notices.count(), toast ? 1 : 0);
        if (toast) {
            const auto notice = notices.at(0).at(0).value<FailureNotice>();
            QCOMPARE(notice.form, FailureNotice::Form::Toast);
            QCOMPARE(notice.title, QStringLiteral("Refresh failed, please try again"));
            QCOMPARE(notice.text, QStringLiteral("Fanfou: busy"));
        }
        QCOMPARE(controller.inlineError(), inlineError);

        // The same failure again tells nothing new; a success clears the inline text.
        m_api.service().setAnswer("GET", kHome, page(5, 4));
        awaitTask(controller.refresh());
        // The count is unchanged, so a successful refresh adds no notice of its own.
        QCOMPARE(notices.count(), toast ? 1 : 0);
        QCOMPARE(controller.inlineError(), QString());
    }

    // Repost goes out as a compose request carrying its route and the status. Delete goes out as
    // an alert and only sends a request once its destructive button fires.
    void rowActionsGoWhereTheyBelong()
    {
        ActivityWorld world(*m_dir, m_events);
        AccountActivityCubit& activity = world.activity;
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(3, 1));
        TimelinePageController controller;
        controller.setActivity(&activity);
        controller.setTimeline(&cubit);
        QSignalSpy composes(&controller, &TimelinePageController::composeRequested);
        QSignalSpy alerts(&controller, &TimelinePageController::alertShown);
        const StatusListItem item = items(2, 2).first();

        controller.trigger(StatusRowActions::Kind::Repost, item);
        QCOMPARE(composes.count(), 1);
        QCOMPARE(
            composes.at(0).at(0).toString(), StatusRowActions::composeRoute(StatusRowActions::Kind::Repost));
        QCOMPARE(composes.at(0).at(1).value<Status>().id, QStringLiteral("s2"));

        // Delete asks first; only its destructive button deletes.
        controller.trigger(StatusRowActions::Kind::Delete, item);
        QCOMPARE(alerts.count(), 1);
        // The third argument of alertShown is the list of buttons.
        const QVariantList buttons = alerts.at(0).at(2).toList();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttonAt(buttons, 0)->type(), AlertButtonType::Destructive);
        buttonAt(buttons, 1)->trigger();
        // Triggering the non-destructive button sends no destroy request.
        QVERIFY(m_api.service().requestsTo(kDestroy).isEmpty());
        m_api.service().setAnswer("POST", kDestroy, FakeAnswer::json(200, QJsonDocument(statusJson(2))));
        buttonAt(buttons, 0)->trigger();
        QTRY_COMPARE(m_api.service().requestsTo(kDestroy).size(), 1);
        // Deleting never emits a compose request.
        QCOMPARE(composes.count(), 1);
    }

    // Two controllers share one cubit and one FavoriteCubit. The failure must reach only the
    // controller whose trigger started the toggle.
    void aFailedStarIsToldByThePageThatToggledIt()
    {
        FavoriteCubit favorites(m_api.repository(), m_storage);
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(3, 1));
        TimelinePageController toggling;
        TimelinePageController other;
        for (TimelinePageController* controller : {&toggling, &other}) {
            controller->setTimeline(&cubit);
            controller->setFavorites(&favorites);
        }
        QSignalSpy told(&toggling, &TimelinePageController::noticeShown);
        QSignalSpy otherTold(&other, &TimelinePageController::noticeShown);
        m_api.service().setAnswer("POST", kFavorite, busy());

        // The fake answers this favorite request with busy(), so the toggle fails.
        toggling.trigger(StatusRowActions::Kind::Favorite, items(2, 2).first());
        QTRY_COMPARE(told.count(), 1);
        const auto notice = told.at(0).at(0).value<FailureNotice>();
        QCOMPARE(notice.form, FailureNotice::Form::Toast);
        QCOMPARE(notice.title, QStringLiteral("Couldn't change the favorite"));
        QCOMPARE(notice.text, QStringLiteral("Fanfou: busy"));
        QCOMPARE(otherTold.count(), 0);
    }

    // Starring s1 and s2 leaves an entry for each in favoriteStatuses until the service itself
    // reports their flag.
    void statusesFetchedAgainSettleTheirStars()
    {
        FavoriteCubit favorites(m_api.repository(), m_storage);
        TimelineCubit cubit(
            m_account, m_api.repository(), m_events, m_storage, {.userId = "me"}, items(3, 1));
        TimelinePageController controller;
        controller.setTimeline(&cubit);
        controller.setFavorites(&favorites);
        const auto starred = [](int id) {
            QJsonObject status = statusJson(id);
            status.insert("favorited", true);
            return status;
        };
        for (int id : {1, 2}) {
            m_api.service().setAnswer("POST", QStringLiteral("/favorites/create/s%1.json").arg(id).toUtf8(),
                FakeAnswer::json(200, QJsonDocument(starred(id))));
            awaitTask(favorites.toggleFavorite(items(id, id).first().status()));
        }
        QCOMPARE(favorites.state().favoriteStatuses.size(), 2);

        // s2 comes again with the service's flag; s1 only stays in the list.
        m_api.service().setAnswer("GET", kHome,
            FakeAnswer::json(200, QJsonDocument(QJsonArray {statusJson(4), starred(2)})));
        awaitTask(controller.refresh());
        // Three stored rows plus s4 make 4; s2 was already in the list, so it adds no row.
        QCOMPARE(controller.rows()->rowCount(), 4);
        QVERIFY(!favorites.state().favoriteStatuses.contains("s2"));
        QVERIFY(favorites.state().favoriteStatuses.contains("s1"));
        QVERIFY(favorites.state().showsFavorited("s1", false));
    }

    // While rows keep growing above, each correction of 40 returns true for five calls. The sixth
    // returns false and asks once for the refresh indicator.
    void theWayToTheTopCorrectsAFewTimesThenRefreshes()
    {
        TimelinePageController controller;
        QSignalSpy refresh(&controller, &TimelinePageController::refreshIndicatorRequested);
        controller.beginScrollToTop(true);
        // Rows keep growing above: five corrections, then it gives up and refreshes.
        for (int correction = 0; correction < 5; ++correction)
            QVERIFY(controller.correctTowardsTop(40));
        QVERIFY(refresh.isEmpty());
        QVERIFY(!controller.correctTowardsTop(40));
        QCOMPARE(refresh.count(), 1);

        // At the top at once, without a refresh to follow.
        controller.beginScrollToTop(false);
        QVERIFY(!controller.correctTowardsTop(0.2));
        QCOMPARE(refresh.count(), 1);
    }

private:
    // Started once in initTestCase and shared by every test; its answers and request log live
    // across tests.
    FakeApi m_api;
    UserAccount m_account;
    // Kept optional so init can rebuild the directory for each test.
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
    // One event stream shared by the cubits and activity worlds in every test.
    EventStreamService m_events;
};

QTEST_GUILESS_MAIN(TestTimelinePage)
#include "tst_timeline_page.moc"
