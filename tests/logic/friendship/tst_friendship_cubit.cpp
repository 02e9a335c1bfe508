/*
 * Tests FriendshipCubit against a fake API server, covering fetching the relationship between the
 * account user and another user and changing it by follow, unfollow, block or unblock. After each
 * change the cubit fetches the relationship again. Outcomes therefore carry a friendship even when
 * the change is refused, together with the failure and the failed action. Each test gets a fresh
 * FakeApi in init and checks the requests the fake recorded to see what was sent. It also checks
 * the per-user loading and fetched flags in the cubit's state.
 */
#include "logic/friendship/FriendshipCubit.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

const QString kAccountUser = QStringLiteral("tavlo_tester");
// A user the fake's fixtures describe.
const QString kUser = QStringLiteral("wangxing");
const QByteArray kShow = "/friendships/show.json";

// Builds a JSON error body with the given HTTP status, used to make one path fail.
FakeAnswer refusal(int status)
{
    return FakeAnswer::json(status, QJsonDocument(QJsonObject {{"error", "refused"}}));
}

// Maps each action to the POST path the tests fail and count. The final return is reached only for
// a value outside the four cases.
QByteArray pathOf(FriendshipAction action)
{
    switch (action) {
    case FriendshipAction::CreateFriendship:
        return "/friendships/create.json";
    case FriendshipAction::DestroyFriendship:
        return "/friendships/destroy.json";
    case FriendshipAction::CreateBlock:
        return "/blocks/create.json";
    case FriendshipAction::DestroyBlock:
        return "/blocks/destroy.json";
    }
    return {};
}

} // namespace

class TestFriendshipCubit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_api.emplace();
        QVERIFY(m_api->start());
    }

    void cleanup() { m_api.reset(); }

    void fetchReadsTheRelationshipFromTheAccount()
    {
        FriendshipCubit cubit(kAccountUser, repository());
        const FriendshipOutcome outcome = awaitTask(cubit.fetchFriendship(kUser));

        QVERIFY(!outcome.failure);
        QCOMPARE(outcome.friendship->relationship.target.id, kUser);
        QCOMPARE(cubit.state().entry(kUser).friendship, outcome.friendship);
        QVERIFY(!cubit.state().isLoading(kUser));
        // The show request names the account user as source_id and the looked-up user as
        // target_id.
        const FakeRequest request = fake().requestsTo(kShow).constLast();
        QCOMPARE(request.queryParameter("source_id"), kAccountUser);
        QCOMPARE(request.queryParameter("target_id"), kUser);
    }

    void failedFetchEndsLoading()
    {
        FriendshipCubit cubit(kAccountUser, repository());
        awaitTask(cubit.fetchFriendship(kUser));
        // A first fetch succeeds, then show is set to fail with 500.
        fake().setAnswer("GET", kShow, refusal(500));

        const FriendshipOutcome outcome = awaitTask(cubit.fetchFriendship(kUser));

        QCOMPARE(outcome.failure->httpStatus, std::optional(500));
        // No change was asked for, so the failure names no action.
        QVERIFY(!outcome.failedAction);
        QVERIFY(!cubit.state().isLoading(kUser));
        // isFetched stays true after the failed refetch, and a further fetch is still sent: three
        // show requests in all.
        QVERIFY(cubit.state().isFetched(kUser));
        awaitTask(cubit.fetchFriendship(kUser));
        QCOMPARE(fake().requestsTo(kShow).size(), 3);
    }

    void changeRefetchesAndNamesTheFailedAction_data()
    {
        QTest::addColumn<FriendshipAction>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("followRequestSent");

        // Only a 403 on follow sets isFollowRequestSent; a refused block or unfollow, or a failing
        // unblock, does not.
        QTest::newRow("follow") << FriendshipAction::CreateFriendship << 200 << false;
        QTest::newRow("follow of a protected account") << FriendshipAction::CreateFriendship << 403 << true;
        QTest::newRow("block refused") << FriendshipAction::CreateBlock << 403 << false;
        QTest::newRow("unfollow refused") << FriendshipAction::DestroyFriendship << 403 << false;
        QTest::newRow("unblock failing") << FriendshipAction::DestroyBlock << 500 << false;
    }

    void changeRefetchesAndNamesTheFailedAction()
    {
        QFETCH(FriendshipAction, action);
        QFETCH(int, answer);
        QFETCH(bool, followRequestSent);
        if (answer != 200)
            fake().setAnswer("POST", pathOf(action), refusal(answer));
        FriendshipCubit cubit(kAccountUser, repository());

        const FriendshipOutcome outcome = awaitTask(cubit.changeFriendship(action, kUser));

        // Each change sends exactly one change request and then one show request, whether or not
        // the change succeeds.
        QCOMPARE(fake().requestsTo(pathOf(action)).size(), 1);
        QCOMPARE(fake().requestsTo(kShow).size(), 1);
        QVERIFY(outcome.friendship);
        QCOMPARE(cubit.state().entry(kUser).friendship, outcome.friendship);
        QVERIFY(!cubit.state().isLoading(kUser));
        QCOMPARE(outcome.failure.has_value(), answer != 200);
        QCOMPARE(outcome.failedAction.has_value(), answer != 200);
        if (outcome.failedAction)
            QCOMPARE(*outcome.failedAction, action);
        QCOMPARE(outcome.isFollowRequestSent(), followRequestSent);
    }

    void failedRefetchAfterAChangeIsTheFailure()
    {
        // Both the follow and the refetch fail. The reported outcome carries the refetch's 500,
        // and no follow request counts as sent even though the follow got 403.
        fake().setAnswer("POST", pathOf(FriendshipAction::CreateFriendship), refusal(403));
        fake().setAnswer("GET", kShow, refusal(500));
        FriendshipCubit cubit(kAccountUser, repository());
        QSignalSpy failed(&cubit, &FriendshipCubit::changeFailed);

        // change returns nothing to await, so QTRY_COMPARE waits for changeFailed, whose second
        // argument is the outcome.
        cubit.change(FriendshipAction::CreateFriendship, kUser);

        QTRY_COMPARE(failed.size(), 1);
        const auto outcome = failed.at(0).at(1).value<FriendshipOutcome>();
        QCOMPARE(outcome.failure->httpStatus, std::optional(500));
        QVERIFY(!outcome.isFollowRequestSent());
        QVERIFY(!cubit.state().isLoading(kUser));
    }

    void changeWhileLoadingIsIgnored()
    {
        FriendshipCubit cubit(kAccountUser, repository());
        TaskOutcome<FriendshipOutcome> first;
        // The first block is left running, so the user is loading. A second change for the same
        // user then yields an outcome with neither failure nor friendship and sends nothing.
        first.start(cubit.changeFriendship(FriendshipAction::CreateBlock, kUser));
        QVERIFY(cubit.state().isLoading(kUser));

        const FriendshipOutcome ignored
            = awaitTask(cubit.changeFriendship(FriendshipAction::CreateBlock, kUser));

        QVERIFY(!ignored.failure && !ignored.friendship);
        // Waiting lets the first change finish before cleanup, and only one block request was
        // sent.
        QVERIFY(first.wait());
        QCOMPARE(fake().requestsTo(pathOf(FriendshipAction::CreateBlock)).size(), 1);
    }

private:
    std::shared_ptr<ApiRepository> repository() const { return m_api->repository(); }
    FakeService& fake() { return m_api->service(); }

    std::optional<FakeApi> m_api;
};

QTEST_GUILESS_MAIN(TestFriendshipCubit)

#include "tst_friendship_cubit.moc"
