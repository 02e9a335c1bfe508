/*
 * Tests the user-list cubits against a local fake service, one fresh fake per test function and
 * per data row. Each cubit is built on a repository that talks to that fake. The tests drive it
 * through fetchUserList or handleFollowRequest and wait on the returned task. They then compare
 * the cubit's state with the requests the fake recorded. Covered here are paging parameters, how
 * each HTTP answer ends or keeps paging, dropping duplicate users, retrying after a timeout, and
 * answering follow requests.
 */
#include "logic/userlist/UserListKinds.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace tavlo;
using namespace tavlo::fake;
using namespace std::chrono_literals;

namespace {

// Paths shared by several tests; the other kinds' paths appear only in the data rows.
const QByteArray kFollowers = "/users/followers.json";
const QByteArray kRequests = "/friendships/requests.json";

// Gives an empty list when the state holds no user list yet, so it can be compared before anything
// loads.
QStringList idsOf(const UserListState& state)
{
    QStringList ids;
    for (const UserProfile& user : state.userList.value_or(QList<UserProfile>()))
        ids.append(user.id);
    return ids;
}

// A page of users with these ids.
FakeAnswer usersPage(const QStringList& ids)
{
    // Each id becomes one user, so "c" gives id "c", unique_id "~c" and screen_name "C".
    QJsonArray users;
    for (const QString& id : ids)
        users.append(QJsonObject {{"id", id}, {"unique_id", "~" + id}, {"screen_name", id.toUpper()}});
    return FakeAnswer::json(200, QJsonDocument(users));
}

using MakeList = std::function<std::unique_ptr<UserListCubit>(std::shared_ptr<ApiRepository>)>;

} // namespace

// Registering MakeList as a metatype lets QTest store it in a data column.
Q_DECLARE_METATYPE(MakeList)

class TestUserListCubit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Every test function and data row gets a new fake, so recorded requests and set answers
        // never carry over.
        m_api.emplace();
        QVERIFY(m_api->start());
    }

    void cleanup() { m_api.reset(); }

    void eachKindAsksForItsPages_data()
    {
        QTest::addColumn<MakeList>("make");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("ids");

        // Each row's lambda has its own type, so it is wrapped in MakeList to match the column
        // type that QTest checks on newRow.
        const auto with = [](auto make) { return MakeList(make); };
        QTest::newRow("following") << with([](auto repository) {
            return std::make_unique<FollowingCubit>("wangxing", repository);
        }) << QByteArray("/users/friends.json")
                                   << "id=wangxing" << QStringList {"wangxing", "sakura_k", "techdave"};
        QTest::newRow("followers") << with(
            [](auto repository) { return std::make_unique<FollowersCubit>("wangxing", repository); })
                                   << kFollowers << "id=wangxing" << QStringList {"lanzhou", "wangxing"};
        QTest::newRow("blocking") << with(
            [](auto repository) { return std::make_unique<BlockingCubit>(repository); })
                                  << QByteArray("/blocks/blocking.json") << "" << QStringList {"techdave"};
        QTest::newRow("follow requests")
            << with([](auto repository) { return std::make_unique<FollowRequestCubit>(repository); })
            << kRequests << "" << QStringList {"techdave", "sakura_k"};
        QTest::newRow("user search") << with([](auto repository) {
            return std::make_unique<SearchUserCubit>("sakura", repository);
        }) << QByteArray("/search/users.json")
                                     << "q=sakura" << QStringList {"sakura_k"};
    }

    void eachKindAsksForItsPages()
    {
        QFETCH(MakeList, make);
        QFETCH(QByteArray, path);
        QFETCH(QString, subject);
        QFETCH(QStringList, ids);
        // The cubit uses the repository of this row's fresh fake.
        const std::unique_ptr<UserListCubit> cubit = make(m_api->repository());

        awaitTask(cubit->fetchUserList());
        awaitTask(cubit->fetchUserList());

        // The second page adds no one: the fake's is empty or the first again.
        QCOMPARE(idsOf(cubit->state()), ids);
        QCOMPARE(cubit->state().currentListCount(), ids.size());
        // Two successful fetches leave page at 3, the next page the cubit would ask for.
        QCOMPARE(cubit->page(), 3);
        const QList<FakeRequest> requests = fake().requestsTo(path);
        QCOMPARE(requests.size(), 2);
        for (int page = 1; page <= 2; ++page) {
            const FakeRequest& request = requests.at(page - 1);
            if (!subject.isEmpty())
                QCOMPARE(request.queryParameter(subject.section(u'=', 0, 0)), subject.section(u'=', 1));
            QCOMPARE(request.queryParameter("count"), "60");
            QCOMPARE(request.queryParameter("page"), QString::number(page));
            QCOMPARE(request.queryParameter("format"), "html");
            QCOMPARE(request.queryParameter("mode"), "lite");
        }
    }

    void pagingAfterAnAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("hasMoreItems");
        QTest::addColumn<bool>("failed");

        QTest::newRow("empty page") << 200 << false << false;
        QTest::newRow("not found") << 404 << false << true;
        QTest::newRow("forbidden") << 403 << false << true;
        QTest::newRow("server error") << 500 << true << true;
    }

    void pagingAfterAnAnswer()
    {
        QFETCH(int, answer);
        QFETCH(bool, hasMoreItems);
        QFETCH(bool, failed);
        // A 200 answer carries an empty page, and the other answers carry an error object.
        const QJsonDocument body
            = answer == 200 ? QJsonDocument(QJsonArray()) : QJsonDocument(QJsonObject {{"error", "x"}});
        fake().setAnswer("GET", kFollowers, FakeAnswer::json(answer, body));
        FollowersCubit cubit("wangxing", m_api->repository());

        awaitTask(cubit.fetchUserList());
        QCOMPARE(cubit.state().hasMoreItems, hasMoreItems);
        QCOMPARE(cubit.state().loadMoreError.has_value(), failed);
        // A failed first page leaves the list not loaded, while an empty successful page counts as
        // loaded.
        QCOMPARE(cubit.state().isLoaded(), !failed);
        QVERIFY(!cubit.state().isLoadingMore);

        awaitTask(cubit.fetchUserList());
        // The second fetch sends a request only while hasMoreItems is still true, so only the 500
        // row reaches the service twice.
        QCOMPARE(fake().requestsTo(kFollowers).size(), hasMoreItems ? 2 : 1);
    }

    // Users already listed (the list moved on the service between two pages)
    // are listed and counted once; a page of only those still leads on.
    void aUserOnTwoPagesIsListedOnce()
    {
        fake().setAnswers("GET", kFollowers,
            {usersPage({"a", "b", "c"}), usersPage({"c", "d"}), usersPage({"d", "c"}), usersPage({})});
        FollowersCubit cubit("wangxing", m_api->repository());
        // Worked trace: page 2 adds only d, page 3 adds no one but paging goes on, and the empty
        // page 4 ends it.
        const QList<std::pair<QStringList, bool>> expected {{{"a", "b", "c"}, true},
            {{"a", "b", "c", "d"}, true}, {{"a", "b", "c", "d"}, true}, {{"a", "b", "c", "d"}, false}};
        for (const auto& [ids, hasMoreItems] : expected) {
            awaitTask(cubit.fetchUserList());
            QCOMPARE(idsOf(cubit.state()), ids);
            QCOMPARE(cubit.state().currentListCount(), ids.size());
            QCOMPARE(cubit.state().hasMoreItems, hasMoreItems);
        }
        // The fourth request asked for page 4, so the page made only of repeats still moved the
        // page forward.
        QCOMPARE(fake().requestsTo(kFollowers).constLast().queryParameter("page"), "4");
    }

    void timeOutIsTriedAgain()
    {
        fake().setAnswers("GET", kFollowers,
            {FakeAnswer::json(200, QJsonDocument(QJsonArray())).withDelay(5s),
                FakeAnswer::json(200, QJsonDocument(QJsonArray()))});
        // The transport gives up after 100ms, so the first answer, delayed by 5s, ends as a
        // receive timeout.
        FollowersCubit cubit("wangxing", FakeApi::repository(NetworkTransport(100ms)));

        awaitTask(cubit.fetchUserList());
        QCOMPARE(cubit.state().loadMoreError->httpKind, std::optional(HttpFailure::Kind::ReceiveTimeout));
        QVERIFY(cubit.state().hasMoreItems);
        // The page did not advance, so the retry asks for page 1 again.
        QCOMPARE(cubit.page(), 1);

        awaitTask(cubit.fetchUserList());
        // A successful retry clears the earlier error.
        QVERIFY(!cubit.state().loadMoreError);
        QCOMPARE(fake().requestsTo(kFollowers).size(), 2);
    }

    void answeredFollowRequestLeavesTheList_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("ids");

        QTest::newRow("accepted") << true << 200 << QStringList {"sakura_k"};
        QTest::newRow("denied") << false << 200 << QStringList {"sakura_k"};
        QTest::newRow("accept failed") << true << 500 << QStringList {"techdave", "sakura_k"};
    }

    void answeredFollowRequestLeavesTheList()
    {
        QFETCH(bool, accept);
        QFETCH(int, answer);
        QFETCH(QStringList, ids);
        // Accepting and denying post to different paths, and the test follows the one for this
        // row.
        const QByteArray path = accept ? "/friendships/accept.json" : "/friendships/deny.json";
        // Only the failure row sets its own answer; the success rows use the fake's default answer
        // for the post.
        if (answer != 200)
            fake().setAnswer(
                "POST", path, FakeAnswer::json(answer, QJsonDocument(QJsonObject {{"error", "x"}})));
        FollowRequestCubit cubit(m_api->repository());
        // The first page of requests holds techdave and sakura_k, as the ids in the "accept
        // failed" row show.
        awaitTask(cubit.fetchUserList());

        TaskOutcome<bool> handled;
        // Wrapping the call in a coroutine that returns bool lets TaskOutcome start it and wait on
        // it.
        handled.start([](UserListCubit& list, bool accept) -> QCoro::Task<bool> {
            co_await list.handleFollowRequest("techdave", accept);
            co_return true;
        }(cubit, accept));
        // Checked before waiting, so the handling mark must already be set while the post is still
        // outstanding.
        QVERIFY(cubit.state().isHandlingFollowRequest("techdave"));
        QVERIFY(handled.wait());

        QVERIFY(!cubit.state().isHandlingFollowRequest("techdave"));
        // A successful answer removes techdave from the list, and a failed one leaves it as it
        // was.
        QCOMPARE(idsOf(cubit.state()), ids);
        // The post names the user by id in every row, including the failed one.
        QCOMPARE(fake().requestsTo(path).constLast().queryParameter("id"), "techdave");
    }

private:
    // Valid only between init and cleanup, while m_api holds a value.
    FakeService& fake() { return m_api->service(); }

    // Kept in an optional so init can build the fake and cleanup can destroy it for each test.
    std::optional<FakeApi> m_api;
};

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(TestUserListCubit)

#include "tst_user_list_cubit.moc"
