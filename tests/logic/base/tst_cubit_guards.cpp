/*
 * Tests that each cubit kind listed can be deleted while one of its requests is still pending. A
 * Start builds a holder from the shared World, starts one coroutine, and toEnd turns its result
 * into a Task<bool>. The test makes the fake answer that path after 300 ms, waits until the
 * request arrives, deletes the holder, then expects the task to finish. init starts a fresh
 * FakeApi, folder and boxes for each row, and cleanup releases them in reverse.
 */
#include "core/channels/HostChannelClient.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/friendship/FriendshipCubit.h"
#include "logic/messages/MessageCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "logic/search/SearchCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/userlist/UserListKinds.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// What a holder kind needs besides its repository.
struct World {
    // References point at test members that outlive every World built from them.
    std::shared_ptr<ApiRepository> repository;
    std::shared_ptr<CubitStorage> storage;
    EventStreamService& events;
    RecordBoxes& boxes;
    HostChannelClient& host;
    const NetworkTransport& network;
    QString folder;
};

// A holder with one of its coroutines started and suspended on a request.
struct Started {
    // Owns the cubit the coroutine in run works on, until the test resets it.
    std::unique_ptr<CubitBase> holder;
    QCoro::Task<bool> run;
};
using Start = std::function<Started(World&)>;

// Discards any result type so every row yields the same Task<bool>.
template<typename T> QCoro::Task<bool> toEnd(QCoro::Task<T> task)
{
    co_await std::move(task);
    co_return true;
}

template<typename Holder, typename Call> Started start(std::unique_ptr<Holder> holder, Call call)
{
    // call runs before the holder is moved into Started; moving the unique_ptr keeps the object at
    // the same address the coroutine uses.
    QCoro::Task<bool> run = toEnd(call(*holder));
    return {std::move(holder), std::move(run)};
}

Status statusWithId(const QString& id)
{
    Status status;
    status.id = id;
    return status;
}

UserAccount me()
{
    UserAccount account;
    account.uniqueId = QStringLiteral("~me");
    account.credentials = Credentials {"test-access-token", "test-access-secret"};
    return account;
}

Start friendshipChange(FriendshipAction action)
{
    // action is captured by value in both lambdas because the Start is called after this function
    // returns.
    return [action](World& world) {
        return start(std::make_unique<FriendshipCubit>("me", world.repository),
            [action](FriendshipCubit& holder) { return holder.changeFriendship(action, "wangxing"); });
    };
}

std::unique_ptr<AccountActivityCubit> activityOf(World& world)
{
    return std::make_unique<AccountActivityCubit>(
        world.boxes.drafts(), world.folder, world.events, world.host, world.network, world.storage);
}

} // namespace

// Lets Start be a QTest data column.
Q_DECLARE_METATYPE(Start)

class TestCubitGuards : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_api.emplace();
        QVERIFY(m_api->start());
        m_dir.emplace();
        m_boxes = std::make_unique<RecordBoxes>(m_dir->filePath("boxes"));
    }

    void cleanup()
    {
        // Boxes go before the folder holding their files, and the folder before the fake API.
        m_boxes.reset();
        m_dir.reset();
        m_api.reset();
    }

    void holderDeletedWithARequestInFlight_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<Start>("start");

        // Each row pairs the method and path the started coroutine requests with the Start that
        // issues it.
        QTest::newRow("follow") << QByteArray("POST") << QByteArray("/friendships/create.json")
                                << friendshipChange(FriendshipAction::CreateFriendship);
        QTest::newRow("block") << QByteArray("POST") << QByteArray("/blocks/create.json")
                               << friendshipChange(FriendshipAction::CreateBlock);
        QTest::newRow("relationship")
            << QByteArray("GET") << QByteArray("/friendships/show.json") << Start([](World& world) {
                   return start(std::make_unique<FriendshipCubit>("me", world.repository),
                       [](FriendshipCubit& holder) { return holder.fetchFriendship("wangxing"); });
               });
        QTest::newRow("favorite")
            << QByteArray("POST") << QByteArray("/favorites/create/s1.json") << Start([](World& world) {
                   return start(std::make_unique<FavoriteCubit>(world.repository, world.storage),
                       [](FavoriteCubit& holder) { return holder.toggleFavorite(statusWithId("s1")); });
               });
        QTest::newRow("profile") << QByteArray("GET") << QByteArray("/users/show.json")
                                 << Start([](World& world) {
                                        return start(std::make_unique<ProfileCubit>(
                                                         "wangxing", world.repository, world.storage),
                                            [](ProfileCubit& holder) { return holder.fetchUserProfile(); });
                                    });
        QTest::newRow("message threads")
            << QByteArray("GET") << QByteArray("/direct_messages/conversation_list.json")
            << Start([](World& world) {
                   return start(std::make_unique<MessageCubit>(world.repository, world.storage),
                       [](MessageCubit& holder) { return holder.fetchThreads(); });
               });
        QTest::newRow("message send")
            << QByteArray("POST") << QByteArray("/direct_messages/new.json") << Start([](World& world) {
                   return start(std::make_unique<MessageCubit>(world.repository, world.storage),
                       [](MessageCubit& holder) {
                           Message message;
                           message.id = "local";
                           message.text = "hi";
                           return holder.sendMessage(message, "wangxing");
                       });
               });
        QTest::newRow("saved searches")
            << QByteArray("GET") << QByteArray("/saved_searches/list.json") << Start([](World& world) {
                   return start(std::make_unique<SearchCubit>(world.repository, world.storage, nullptr),
                       [](SearchCubit& holder) { return holder.fetchSearches(); });
               });
        QTest::newRow("timeline") << QByteArray("GET") << QByteArray("/statuses/home_timeline.json")
                                  << Start([](World& world) {
                                         return start(std::make_unique<TimelineCubit>(me(), world.repository,
                                                          world.events, world.storage, TimelineSource {}),
                                             [](TimelineCubit& holder) { return holder.fetchTimeline({}); });
                                     });
        QTest::newRow("user list") << QByteArray("GET") << QByteArray("/users/friends.json")
                                   << Start([](World& world) {
                                          return start(
                                              std::make_unique<FollowingCubit>("wangxing", world.repository),
                                              [](FollowingCubit& holder) { return holder.fetchUserList(); });
                                      });
        QTest::newRow("follow request")
            << QByteArray("POST") << QByteArray("/friendships/accept.json") << Start([](World& world) {
                   return start(std::make_unique<FollowRequestCubit>(world.repository),
                       [](FollowRequestCubit& holder) {
                           return holder.handleFollowRequest("wangxing", true);
                       });
               });
        QTest::newRow("status delete")
            << QByteArray("POST") << QByteArray("/statuses/destroy.json") << Start([](World& world) {
                   return start(activityOf(world), [](AccountActivityCubit& holder) {
                       return holder.deleteStatus(statusWithId("s1"), me());
                   });
               });
        QTest::newRow("notifications")
            << QByteArray("GET") << QByteArray("/account/notification.json") << Start([](World& world) {
                   return start(activityOf(world),
                       [](AccountActivityCubit& holder) { return holder.checkNotifications({me()}); });
               });
    }

    // An account switch deletes the holders of the old account at any time;
    // their requests answer later, into coroutines that must leave them be.
    void holderDeletedWithARequestInFlight()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(Start, start);
        FakeService& fake = m_api->service();
        // The 300 ms delay keeps the request pending while the holder is deleted; the body's
        // content does not matter.
        fake.setAnswer(method, path,
            FakeAnswer::json(200, QJsonDocument(QJsonObject {{"error", "late"}}))
                .withDelay(std::chrono::milliseconds(300)));
        World world {m_api->repository(), CubitStorage::build(m_dir->filePath("support")), m_events, *m_boxes,
            m_host, m_network, m_dir->filePath("draft_images")};

        Started started = start(world);
        TaskOutcome<bool> outcome;
        outcome.start(std::move(started.run));
        // Waits until the fake has the request, so the coroutine is suspended on it when the
        // holder goes.
        QTRY_VERIFY(!fake.requestsTo(path).isEmpty());
        started.holder.reset();

        // The task must still complete, reaching toEnd's true, after its holder was deleted.
        QVERIFY(outcome.wait());
    }

private:
    std::optional<FakeApi> m_api;
    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<RecordBoxes> m_boxes;
    EventStreamService m_events;
    NetworkTransport m_network;
    HostMessenger m_messenger;
    HostChannelClient m_host {m_messenger};
};

QTEST_GUILESS_MAIN(TestCubitGuards)
#include "tst_cubit_guards.moc"
