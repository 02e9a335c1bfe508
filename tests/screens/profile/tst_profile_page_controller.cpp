/*
 * Checks ProfilePageController's choices against a fake service that answers with recorded
 * fixtures and counts every request by path. ProfileWorld builds the holders a profile page needs
 * over a temporary directory: a profile cubit, a friendship cubit and three timelines (newest
 * posts, oldest-first posts, photos), with a fake clock. controller() wires the world into a
 * controller together with counters for its callbacks. Each test starts a fresh fake in init(), so
 * request counts begin at zero, and then drives the controller while reading the cubits' state and
 * the fake's request log.
 */
#include "core/l10n/AppTexts.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/RecordBoxes.h"
#include "data/events/EventStreamService.h"
#include "logic/friendship/FriendshipCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/profile/PostsHeaderMenu.h"
#include "screens/profile/ProfilePageController.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"
#include "tests/core/util/FakeClock.h"
#include "tests/shell/router/RouterFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;
using namespace tavlo::fake;
using namespace std::chrono_literals;

namespace {

// The signed-in account's user id. A world built for this id gives a controller whose isSelf() is
// true.
const QString kAccountUser = QStringLiteral("tavlo_tester");
// A user the fake's fixtures describe.
const QString kUser = QStringLiteral("wangxing");
// Request paths the tests count on the fake.
const QByteArray kShowUser = "/users/show.json";
const QByteArray kShowFriendship = "/friendships/show.json";
const QByteArray kUserTimeline = "/statuses/user_timeline.json";

// The body's "refused" text is what actionFailures expects to find in a failure's alert message.
FakeAnswer refusal(int status)
{
    return FakeAnswer::json(status, QJsonDocument(QJsonObject {{"error", "refused"}}));
}

// The holders a profile page of the user is made with, over the fake.
struct ProfileWorld {
    // Members are built in declaration order, so dir comes before storage and boxes, which use its
    // path. Moving a field above dir, events or clock would hand the cubits objects that do not
    // exist yet. Only the newest timeline passes a name, and only the oldest one pages anchored
    // from the oldest posts.
    ProfileWorld(FakeApi& api, const QString& userId, std::optional<UserProfile> stored = std::nullopt)
        : storage(CubitStorage::build(dir.path()))
        , boxes(dir.filePath("boxes"))
        , profile(userId, api.repository(), storage, std::move(stored))
        , friendship(kAccountUser, api.repository())
        , newest(account(), api.repository(), events, storage,
              {.operation = TimelineSource::Operation::UserTimeline, .userId = userId}, std::nullopt,
              QStringLiteral("userTimeline"))
        , oldest(account(), api.repository(), events, storage,
              {.operation = TimelineSource::Operation::UserTimeline,
                  .paging = TimelineSource::Paging::AnchoredPagesOldestFirst,
                  .userId = userId})
        , photos(account(), api.repository(), events, storage,
              {.operation = TimelineSource::Operation::PhotoTimeline, .userId = userId})
    {
    }

    static UserAccount account()
    {
        // The credentials are added to the fixture account.
        UserAccount account = RouterFixture::account(QStringLiteral("~me"), kAccountUser);
        account.credentials = Credentials {"test-access-token", "test-access-secret"};
        return account;
    }

    std::unique_ptr<ProfilePageController> controller(ProfilePageController::Services services = {})
    {
        // These entries always overwrite what the caller passed. A caller's own entries, such as
        // the router and webHost, are kept.
        services.selfUserId = kAccountUser;
        services.clock = &clock;
        services.favUsers = &boxes.favUsers();
        // Each call counts one change. starringAUserTellsTheWidgetCatalog expects one change per
        // toggle.
        services.favoriteUsersChanged = [this] { ++catalogChanges; };
        services.profileFetched = [this](const UserProfile& fetched) { fetchedProfiles.append(fetched.id); };
        return std::make_unique<ProfilePageController>(ProfilePageController::Holders {.profile = &profile,
                                                           .friendship = &friendship,
                                                           .newestPosts = &newest,
                                                           .oldestPosts = &oldest,
                                                           .photos = &photos},
            std::move(services));
    }

    QTemporaryDir dir;
    std::shared_ptr<CubitStorage> storage;
    RecordBoxes boxes;
    EventStreamService events;
    FakeClock clock;
    ProfileCubit profile;
    FriendshipCubit friendship;
    TimelineCubit newest;
    TimelineCubit oldest;
    TimelineCubit photos;
    int catalogChanges = 0;
    QStringList fetchedProfiles;
};

} // namespace

// The profile page's decisions against the fake service.
class TestProfilePageController : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new fake for every test, reset in cleanup(), so no request log or set answer carries
        // over between tests.
        m_api.emplace();
        QVERIFY(m_api->start());
    }

    void cleanup() { m_api.reset(); }

    void theProfileIsFetchedAtMostOnceAMinute()
    {
        ProfileWorld world(*m_api, kUser);
        auto controller = world.controller();
        controller->refreshContent();
        QTRY_VERIFY(world.profile.state().timestamp.has_value());
        // The first refresh fetches the profile once. Once it is fetched, the relationship is read
        // and the profile id is reported through profileFetched.
        QCOMPARE(fake().requestsTo(kShowUser).size(), 1);
        // A fetched profile reads the relationship and tells the account.
        QTRY_COMPARE(fake().requestsTo(kShowFriendship).size(), 1);
        QCOMPARE(world.fetchedProfiles, QStringList {kUser});
        QTRY_VERIFY(world.newest.state().isLoaded() && world.photos.state().isLoaded());
        // Its answer taken in: a relationship still loading is not asked for again.
        QTRY_VERIFY(world.friendship.state().isFetched(kUser) && !world.friendship.state().isLoading(kUser));

        // Trace of the boundary: with the wall clock at the fetch time plus 60 s, the profile
        // counts as fresh and no fetch starts. After 1 ms more, at 60.001 s, it is stale and is
        // fetched again.
        world.clock.setWallStart(*world.profile.state().timestamp);
        world.clock.advance(60s);
        controller->refreshContent();
        QVERIFY(!world.profile.state().isFetching);
        // The relationship and the posts are read every time.
        QTRY_COMPARE(fake().requestsTo(kShowFriendship).size(), 2);
        QTRY_VERIFY(!world.newest.state().isRefreshing);

        world.clock.advance(1ms);
        controller->refreshContent();
        QVERIFY(world.profile.state().isFetching);
        QTRY_COMPARE(fake().requestsTo(kShowUser).size(), 2);
    }

    void aStoredProfileWithoutItsTimeIsStale()
    {
        UserProfile stored;
        stored.id = kUser;
        stored.screenName = QStringLiteral("stored");
        // A stored profile with no fetch time is treated as stale. Its stored name is shown until
        // the first refresh replaces it with the fixture's name.
        ProfileWorld world(*m_api, kUser, stored);
        auto controller = world.controller();
        QCOMPARE(controller->screenName(), QStringLiteral("stored"));
        controller->refreshContent();
        QVERIFY(world.profile.state().isFetching);
        QTRY_COMPARE(controller->screenName(), QStringLiteral("王兴"));
    }

    void actionFailures_data()
    {
        QTest::addColumn<FriendshipAction>("action");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("title");
        // A 403 on follow is reported as a sent request, with its own title and a message naming
        // the user. Every other refusal, including a 403 on unblock, gets the generic failure
        // title.
        QTest::newRow("follow refused: a request was sent")
            << FriendshipAction::CreateFriendship << QByteArray("/friendships/create.json") << 403
            << AppTexts::profileFollowRequestSent();
        QTest::newRow("unblock refused")
            << FriendshipAction::DestroyBlock << QByteArray("/blocks/destroy.json") << 403
            << AppTexts::profileActionFailed();
        QTest::newRow("follow failed")
            << FriendshipAction::CreateFriendship << QByteArray("/friendships/create.json") << 500
            << AppTexts::profileActionFailed();
        QTest::newRow("unfollow failed")
            << FriendshipAction::DestroyFriendship << QByteArray("/friendships/destroy.json") << 500
            << AppTexts::profileActionFailed();
    }

    void actionFailures()
    {
        QFETCH(FriendshipAction, action);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QString, title);
        ProfileWorld world(*m_api, kUser);
        auto controller = world.controller();
        loadProfile(world);
        fake().setAnswer("POST", path, refusal(status));
        QSignalSpy alerts(controller.get(), &ProfilePageController::alertShown);

        // Waits for the whole action, so the alert and the re-read of the relationship have both
        // happened by the next line.
        awaitTask(controller->changeFriendship(action));

        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(0).toString(), title);
        const QString message = alerts.first().at(1).toString();
        if (title == AppTexts::profileFollowRequestSent())
            QCOMPARE(message, AppTexts::profileFollowRequestSentMessage(QStringLiteral("王兴")));
        else
            QVERIFY2(message.contains("refused"), qPrintable(message));
        // The relationship was read again after the action.
        QCOMPARE(fake().requestsTo(kShowFriendship).size(), 2);
        QVERIFY(controller->friendshipEnabled());
    }

    void aConfirmedActionRuns()
    {
        ProfileWorld world(*m_api, kUser);
        auto controller = world.controller();
        loadProfile(world);
        // The fixture's account follows the user.
        QCOMPARE(controller->friendshipLabel(), AppTexts::commonFollowing());
        QSignalSpy alerts(controller.get(), &ProfilePageController::alertShown);

        // Unfollowing asks first. Button 0 is the destructive unfollow and button 1 is cancel, and
        // cancelling sends nothing.
        controller->tapFriendshipButton();
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.first().at(1).toString(), AppTexts::profileUnfollowQuestion(QStringLiteral("王兴")));
        const QVariantList buttons = alerts.first().at(2).toList();
        QCOMPARE(buttons.size(), 2);
        auto* cancel = qobject_cast<AlertButtonItem*>(buttons.at(1).value<QObject*>());
        cancel->trigger();
        QCOMPARE(fake().requestsTo("/friendships/destroy.json").size(), 0);

        auto* unfollow = qobject_cast<AlertButtonItem*>(buttons.at(0).value<QObject*>());
        QCOMPARE(unfollow->type(), AlertButtonType::Destructive);
        unfollow->trigger();
        QTRY_COMPARE(fake().requestsTo("/friendships/destroy.json").size(), 1);
        QTRY_COMPARE(fake().requestsTo(kShowFriendship).size(), 2);
        QTRY_VERIFY(!world.friendship.state().isLoading(kUser));
        // A successful unfollow re-reads the relationship and shows no further alert.
        QCOMPARE(alerts.count(), 1);
    }

    void aFailedReadOffersToTryAgain()
    {
        ProfileWorld world(*m_api, kUser);
        auto controller = world.controller();
        // The relationship read is refused, so the button turns into an enabled retry instead of
        // staying in a loading state.
        fake().setAnswer("GET", kShowFriendship, refusal(500));
        loadProfile(world);
        QTRY_COMPARE(controller->friendshipLabel(), AppTexts::commonRetry());
        QVERIFY(controller->friendshipEnabled());
        QVERIFY(!world.friendship.state().isLoading(kUser));

        fake().setAnswer("GET", kShowFriendship, FakeService::recordedAnswer("friendships_show.json"));
        QSignalSpy alerts(controller.get(), &ProfilePageController::alertShown);
        // While the read has failed, the tap only reads the relationship again, with the recorded
        // answer now set, and raises no alert.
        controller->tapFriendshipButton();
        QTRY_COMPARE(controller->friendshipLabel(), AppTexts::commonFollowing());
        QCOMPARE(alerts.count(), 0);
    }

    void oldestFirstLoadsOnlyTheFirstTime()
    {
        ProfileWorld world(*m_api, kUser);
        auto controller = world.controller();
        QSignalSpy posts(controller.get(), &ProfilePageController::postsChanged);

        // Choosing "oldest" switches the posts to the oldest-first timeline and starts its first
        // load.
        controller->choosePostsMenuEntry(int(PostsHeaderMenu::Entry::Oldest));
        QCOMPARE(controller->posts(), &world.oldest);
        QVERIFY(world.oldest.state().isLoadingMore);
        QTRY_VERIFY(!world.oldest.state().isLoadingMore);
        QVERIFY(world.oldest.state().statusList && !world.oldest.state().statusList->isEmpty());
        const qsizetype requests = fake().requestsTo(kUserTimeline).size();

        controller->selectPostsSort(0);
        QCOMPARE(controller->posts(), &world.newest);
        // Switching back to "oldest" when it already has posts starts no new load. The three
        // postsChanged signals are: the menu entry, sort 0 and sort 1.
        controller->selectPostsSort(1);
        QVERIFY(!world.oldest.state().isLoadingMore);
        QCOMPARE(fake().requestsTo(kUserTimeline).size(), requests);
        QCOMPARE(posts.count(), 3);
    }

    void switchingTheSortMenuOffGoesBackToNewest()
    {
        ProfileWorld world(*m_api, kAccountUser);
        auto controller = world.controller();
        QVERIFY(controller->isSelf());
        // The sort menu is turned on for the account's own profile. Turning it off resets the sort
        // to newest (index 0) and the label to the options entry.
        controller->setSortMenu(true);
        QCOMPARE(controller->postsMenuLabel(), AppTexts::commonNewest());
        controller->selectPostsSort(1);
        QCOMPARE(controller->postsMenuLabel(), AppTexts::commonOldest());
        controller->setSortMenu(false);
        QCOMPARE(controller->postsSortIndex(), 0);
        QCOMPARE(controller->postsMenuLabel(), AppTexts::profileMoreOptions());
    }

    void refreshWaitsForALoad()
    {
        ProfileWorld world(*m_api, kUser);
        auto controller = world.controller();
        QSignalSpy jumps(controller.get(), &ProfilePageController::jumpToTopRequested);
        world.newest.load(false);
        QVERIFY(world.newest.state().isLoadingMore);
        // A refresh asked for during a load is dropped: there is no jump and no extra request.
        controller->refreshPostsList();
        QCOMPARE(jumps.count(), 0);

        QTRY_VERIFY(!world.newest.state().isLoadingMore);
        const qsizetype requests = fake().requestsTo(kUserTimeline).size();
        controller->refreshPostsList();
        QCOMPARE(jumps.count(), 1);
        // Once idle, a refresh jumps to the top and sends exactly one new request.
        QTRY_COMPARE(fake().requestsTo(kUserTimeline).size(), requests + 1);
        // Loaded again from the newest: no max_id.
        QVERIFY(fake().requestsTo(kUserTimeline).constLast().queryParameter("max_id").isEmpty());
    }

    void starringAUserTellsTheWidgetCatalog()
    {
        ProfileWorld world(*m_api, kUser);
        auto controller = world.controller();
        loadProfile(world);
        // With the wall start at 1234, the stored favourite's createdAt reads 1234. Its name comes
        // from the fetched profile.
        world.clock.setWallStart(1234);

        controller->setStarred(true);
        QVERIFY(controller->starred());
        const std::optional<FavUser> starred = world.boxes.favUsers().get(kUser);
        QVERIFY(starred);
        QCOMPARE(starred->name, QStringLiteral("王兴"));
        QCOMPARE(starred->createdAt, qint64(1234));
        QCOMPARE(world.catalogChanges, 1);

        controller->setStarred(false);
        QVERIFY(!world.boxes.favUsers().contains(kUser));
        QCOMPARE(world.catalogChanges, 2);
    }

    void locationsCarryAnyName_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("request");
        // Each expected text is the page name followed by the fields the test reads for that page
        // type. The message page has no fields.
        QTest::newRow("mention") << int(ProfilePageController::Place::Mention)
                                 << QStringLiteral("ComposePage text=@a&b #c/d%20 ");
        QTest::newRow("following") << int(ProfilePageController::Place::Following)
                                   << QStringLiteral("UserListPage userId=x/y&z#1");
        QTest::newRow("message") << int(ProfilePageController::Place::Message)
                                 << QStringLiteral("ConversationPage");
        QTest::newRow("search") << int(ProfilePageController::Place::Search)
                                << QStringLiteral("SearchUserTimelinePage userId=x/y&z#1 name=a&b #c/d%20");
    }

    // A screen name and an id with "&", "#" and "/" reach the page they name.
    void locationsCarryAnyName()
    {
        QFETCH(int, place);
        QFETCH(QString, request);
        UserProfile user;
        // The id and the screen name contain "&", "#", "/" and a literal "%20". Each of these must
        // come back unchanged after being put into a location and resolved.
        user.id = QStringLiteral("x/y&z#1");
        user.screenName = QStringLiteral("a&b #c/d%20");
        ProfileWorld world(*m_api, user.id, user);
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // The controller builds its locations from this router and its web host.
        auto controller = world.controller({.router = &router, .webHost = router.webHost()});

        const std::optional<RouteChain> chain
            = router.resolve(controller->locationOf(ProfilePageController::Place(place)));
        QVERIFY(chain && !chain->isEmpty());
        const RouteMatch& match = chain->last();
        const PageRequest page = match.route->page(match);
        QString text = pageNameOf(page);
        // Adds the fields of the request types that carry the name or the id, so the comparison
        // covers them.
        if (const auto* compose = std::get_if<ComposePageRequest>(&page))
            text += QStringLiteral(" text=") + compose->text;
        if (const auto* list = std::get_if<UserListPageRequest>(&page))
            text += QStringLiteral(" userId=") + list->userId;
        if (const auto* search = std::get_if<SearchUserTimelinePageRequest>(&page))
            text += QStringLiteral(" userId=") + search->userId + QStringLiteral(" name=") + search->name;
        QCOMPARE(text, request);
    }

private:
    FakeService& fake() { return m_api->service(); }

    // Fetches the profile; the relationship is read after it, as the page does.
    void loadProfile(ProfileWorld& world)
    {
        // Waits for the fetch and then for the relationship read that follows it, so later request
        // counts start after both.
        awaitTask(world.profile.fetchUserProfile());
        QTRY_VERIFY(!world.friendship.state().isLoading(kUser));
    }

    // Held in an optional so init() and cleanup() can make and drop a new fake for each test.
    std::optional<FakeApi> m_api;
};

QTEST_MAIN(TestProfilePageController)
#include "tst_profile_page_controller.moc"
