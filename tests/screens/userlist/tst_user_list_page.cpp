/*
 * Tests UserListPageController against a fake HTTP service: answering follow requests, paging that
 * ends or can be tried again, the list footer, and the counts line. init() starts a fresh FakeApi
 * and temporary directory for each test, and cleanup() drops both. Each test builds a list cubit
 * over the fake repository and hands it to a controller. start() loads the first page, and
 * answerFollowRequest() and loadMore() then act on the rows that the controller's model shows.
 */
#include "common/HostChannel.h"
#include "core/channels/HostChannelClient.h"
#include "core/l10n/AppTexts.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/userlist/UserListKinds.h"
#include "logic/userlist/UserListModel.h"
#include "screens/userlist/UserListPageController.h"
#include "shell/ui/list/ListFooterTable.h"

#include "tests/common/FakeApi.h"
#include "tests/shell/router/RouterFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace tavlo;
using namespace tavlo::fake;
using namespace std::chrono_literals;

namespace {

// Request counts and answers are keyed by these paths.
const QByteArray kRequests = "/friendships/requests.json";
const QByteArray kFollowers = "/users/followers.json";
const QByteArray kAccept = "/friendships/accept.json";
const QByteArray kNotification = "/account/notification.json";

// A JSON error answer with the given HTTP status, used to fail a request.
FakeAnswer refusal(int status)
{
    return FakeAnswer::json(status, QJsonDocument(QJsonObject {{"error", "refused"}}));
}

// A router fixture account, given credentials so the activity cubit can make signed requests.
UserAccount account()
{
    UserAccount account = RouterFixture::account(QStringLiteral("~me"), QStringLiteral("tavlo_tester"));
    account.credentials = Credentials {"test-access-token", "test-access-secret"};
    return account;
}

// The account activity over record boxes, a host channel and a network of its own.
struct ActivityWorld {
    explicit ActivityWorld(const QTemporaryDir& dir)
        : boxes(dir.filePath("boxes"))
        , activity(boxes.drafts(), dir.filePath("images"), events, host, network,
              CubitStorage::build(dir.filePath("activity")))
    {
    }

    RecordBoxes boxes;
    EventStreamService events;
    HostMessenger messenger;
    HostChannelClient host {messenger};
    NetworkTransport network;
    AccountActivityCubit activity;
};

// True while that row's request is waiting for an answer.
bool handlingAt(const UserListModel* rows, int row)
{
    return rows->index(row).data(UserListModel::HandlingRole).toBool();
}

} // namespace

// The user list page's decisions against the fake service.
class TestUserListPage : public QObject {
    Q_OBJECT
private slots:
    // Each test gets its own service and directory, so request counts and stored boxes never carry
    // over.
    void init()
    {
        m_api.emplace();
        QVERIFY(m_api->start());
        m_dir.emplace();
    }

    void cleanup()
    {
        m_api.reset();
        m_dir.reset();
    }

    // With an activity attached, changing who is listed makes the controller read the notification
    // counts. The first page reads them once and the accepted row reads them again.
    void acceptingRemovesTheRowAndReadsTheCountsAgain()
    {
        ActivityWorld world(*m_dir);
        FollowRequestCubit list(m_api->repository());
        UserListPageController controller(
            &list, true, {.router = nullptr, .activity = &world.activity, .account = account()});
        controller.start();
        QTRY_COMPARE(controller.rows()->rowCount(), 2);
        // A page that changed who is listed reads the counts.
        QTRY_COMPARE(fake().requestsTo(kNotification).size(), 1);
        const QString first = controller.rows()->index(0).data(UserListModel::UserIdRole).toString();
        // The 200 ms delay keeps the accept pending, so the handling flags can be checked before
        // it is answered.
        fake().setAnswer(
            "POST", kAccept, FakeService::recordedAnswer("friendships_accept.json").withDelay(200ms));

        controller.answerFollowRequest(first, true);
        // Only that row's menu waits for the answer.
        QVERIFY(handlingAt(controller.rows(), 0));
        QVERIFY(!handlingAt(controller.rows(), 1));
        // Asked twice, answered once.
        controller.answerFollowRequest(first, true);

        QTRY_VERIFY(!handlingAt(controller.rows(), 0));
        QTRY_COMPARE(controller.rows()->rowCount(), 1);
        QVERIFY(controller.rows()->index(0).data(UserListModel::UserIdRole).toString() != first);
        // The second answer sent while the first was pending reached the service as no request, so
        // only one accept went out.
        QCOMPARE(fake().requestsTo(kAccept).size(), 1);
        QTRY_COMPARE(fake().requestsTo(kNotification).size(), 2);
    }

    // A refused deny clears the row's handling flag but leaves both rows.
    void aFailedAnswerKeepsTheRow()
    {
        FollowRequestCubit list(m_api->repository());
        UserListPageController controller(&list, true, {});
        controller.start();
        QTRY_COMPARE(controller.rows()->rowCount(), 2);
        fake().setAnswer("POST", "/friendships/deny.json", refusal(500));
        const QString first = controller.rows()->index(0).data(UserListModel::UserIdRole).toString();

        controller.answerFollowRequest(first, false);
        QVERIFY(handlingAt(controller.rows(), 0));
        QTRY_VERIFY(!handlingAt(controller.rows(), 0));
        QCOMPARE(controller.rows()->rowCount(), 2);
    }

    // A 404 ends paging. A 500 leaves more to load, so it can be tried again.
    void pagingEnds_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hasMoreItems");
        QTest::newRow("404 ends paging") << 404 << false;
        QTest::newRow("500 may be tried again") << 500 << true;
    }

    void pagingEnds()
    {
        QFETCH(int, status);
        QFETCH(bool, hasMoreItems);
        FollowersCubit list(QStringLiteral("wangxing"), m_api->repository());
        UserListPageController controller(&list, false, {});
        fake().setAnswer("GET", kFollowers, refusal(status));
        controller.start();
        // The failure is recorded as a load-more error. The footer built from that state has text
        // to show for it.
        QTRY_VERIFY(list.state().loadMoreError.has_value());
        QCOMPARE(list.state().hasMoreItems, hasMoreItems);
        ListFooterTable footer;
        footer.setListState(QVariant::fromValue(list.state()));
        QVERIFY(!footer.errorText().isEmpty());

        // The footer's tap asks again only while paging goes on.
        controller.loadMore();
        // loadMore starts a new load only while hasMoreItems is true. The request count is 2 in
        // that case and 1 otherwise.
        QCOMPARE(list.state().isLoadingMore, hasMoreItems);
        QTRY_VERIFY(!list.state().isLoadingMore);
        QCOMPARE(fake().requestsTo(kFollowers).size(), hasMoreItems ? 2 : 1);
    }

    // The footer counts the rows the list shows, whether the service's pages
    // end (the fake's) or give the same users again.
    void theFooterCountsTheRowsShown_data()
    {
        QTest::addColumn<bool>("samePageAgain");
        QTest::newRow("one page, then an empty one") << false;
        QTest::newRow("the same page again") << true;
    }

    // The page number goes from 2 after start() to 3 after the first loadMore. With an empty
    // second page, paging ends and the last loadMore sends nothing, giving 2 requests. With the
    // same page every time, the rows stay at 2, the footer keeps offering more, and 3 requests are
    // sent.
    void theFooterCountsTheRowsShown()
    {
        QFETCH(bool, samePageAgain);
        if (samePageAgain)
            fake().setAnswer("GET", kFollowers, FakeService::recordedAnswer("users_followers.json"));
        FollowersCubit list(QStringLiteral("wangxing"), m_api->repository());
        UserListPageController controller(&list, false, {});
        controller.start();
        QTRY_COMPARE(list.page(), 2);
        controller.loadMore();
        QTRY_COMPARE(list.page(), 3);
        controller.loadMore();
        QTRY_VERIFY(!list.state().isLoadingMore);

        QCOMPARE(controller.rows()->rowCount(), 2);
        ListFooterTable footer;
        footer.setListState(QVariant::fromValue(list.state()));
        QCOMPARE(footer.count(), 2);
        QCOMPARE(footer.showsLoadMore(), samePageAgain);
        QCOMPARE(fake().requestsTo(kFollowers).size(), samePageAgain ? 3 : 2);
    }

    // Counts left unset on the profile are shown as "0".
    void rowsSayTheirCounts()
    {
        UserProfile user;
        user.friendsCount = 3;
        user.statusesCount = 7;
        QCOMPARE(UserListPageController::countsLine(user),
            AppTexts::userlistCounts(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("7")));
    }

private:
    FakeService& fake() { return m_api->service(); }

    // Optional, so init() and cleanup() can build and drop them around each test.
    std::optional<FakeApi> m_api;
    std::optional<QTemporaryDir> m_dir;
};

// Builds the Qt Test main() that runs every private slot in this class.
QTEST_MAIN(TestUserListPage)
#include "tst_user_list_page.moc"
