#include "RouterFixture.h"
#include "SpecText.h"

#include <QTest>

using namespace tavlo;

class TestRouteTable : public QObject {
    Q_OBJECT
private slots:
    void everyRouteMatches_data()
    {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("location");
        // Empty: the location matches no route.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("page");

        const auto row = [](const char* name, bool withAccount, const char* location, const char* route,
                             const char* page) {
            QTest::newRow(name) << withAccount << QString::fromUtf8(location) << QString::fromUtf8(route)
                                << QString::fromUtf8(page);
        };
        const char* profileHolders
            = "UserTimelineCubit timelineId=userTimeline userId=u1"
              " | UserReversedPagedTimelineCubit userId=u1"
              " | PhotoTimelineCubit timelineId=photoTimeline userId=u1 | ProfileCubit userId=u1";

        row("accounts", true, "/accounts", "accounts", "AccountPage");
        row("drafts", true, "/drafts", "drafts", "DraftPage");
        row("browser", true, "/launchUrl?url=https%3A%2F%2Fexample.org%2Fa", "launchUrl",
            "CustomInAppBrowser url=https://example.org/a");
        row("browser refuses another scheme", true, "/launchUrl?url=javascript%3Aalert(1)", "", "");
        row("browser refuses a file", true, "/launchUrl?url=file%3A%2F%2F%2Fetc%2Fpasswd", "", "");
        row("browser without an address", true, "/launchUrl", "", "");
        row("compose", true, "/compose/new", "compose",
            "ComposePage type=new | ComposeCubit accountId=~me fullRepostText=false text= type=new");
        row("home", true, "/home", "home",
            "TimelinePage pullToRefresh=true tabIndex=0 titleId=tab-home"
            " | TimelineCubit timelineId=homeTimeline userId=me");
        row("mentions", true, "/mentions", "mentions",
            "TimelinePage pullToRefresh=true tabIndex=1 titleId=timeline-at-mentions"
            " | MentionsCubit timelineId=mentions userId=me");
        row("compose placeholder", true, "/compose_placeholder", "compose_placeholder", "-");
        row("search tab", true, "/search", "search", "SearchPage tabIndex=3 | PublicTimelineCubit userId=me");
        row("account tab", true, "/account", "account",
            "ProfilePage tabIndex=4 userId=me | UserTimelineCubit timelineId=userTimeline userId=me"
            " | UserReversedPagedTimelineCubit userId=me | PhotoTimelineCubit timelineId=photoTimeline "
            "userId=me"
            " | ProfileCubit userId=me");
        row("messages tab", true, "/privatemsg", "privatemsg",
            "PrivateMsgPage tabIndex=5 titleId=tab-messages");
        row("conversation", true, "/privatemsg/conversation?userId=u2", "privatemsg/conversation",
            "ConversationPage userId=u2 | ProfileCubit userId=u2");
        row("conversation without user", true, "/privatemsg/conversation", "", "");
        row("profile", true, "/home/userProfile?userId=u1", "home/userProfile",
            (QByteArray("ProfilePage userId=u1 | ") + profileHolders).constData());
        row("profile without user", true, "/home/userProfile", "", "");
        row("detail search", true, "/mentions/search", "mentions/search",
            "SearchPage | PublicTimelineCubit userId=me");
        row("search result", true, "/search/search_result?q=tea", "search/search_result",
            "SearchResultPage q=tea | PublicTimelineCubit query=tea userId=me | UserTimelineCubit query=tea "
            "userId=me"
            " | SearchUserCubit query=tea startPage=1");
        row("search in a user", true, "/home/search_user_timeline?q=tea&userId=u1&name=U",
            "home/search_user_timeline",
            "SearchUserTimelinePage name=U q=tea userId=u1 | UserTimelineCubit query=tea userId=u1");
        row("search in my posts", true, "/account/search_user_timeline?q=tea", "account/search_user_timeline",
            "SearchUserTimelinePage name= q=tea userId= | UserTimelineCubit query=tea userId=me");
        row("paged timeline", true, "/home/paged_user_timeline?userId=u1&page=3", "home/paged_user_timeline",
            "PagedUserTimelinePage userId=u1 | UserPagedTimelineCubit startPage=3 userId=u1");
        row("paged timeline from page 1", true, "/home/paged_user_timeline?page=0",
            "home/paged_user_timeline",
            "PagedUserTimelinePage userId=me | UserPagedTimelineCubit startPage=1 userId=me");
        row("paged timeline unreadable page", true, "/home/paged_user_timeline?page=x",
            "home/paged_user_timeline",
            "PagedUserTimelinePage userId=me | UserPagedTimelineCubit startPage=1 userId=me");
        row("favorites", true, "/home/favorites?userId=u1", "home/favorites",
            "TimelinePage pullToRefresh=false titleId=common-favorites | FavoritesTimelineCubit userId=u1");
        row("favorites without user", true, "/home/favorites", "", "");
        row("album", true, "/search/album?userId=u1", "search/album",
            "AlbumPage titleId=common-photos | PhotoTimelineCubit timelineId=photoTimeline userId=u1");
        row("userview", true, "/home/userview?userId=u1", "home/userview",
            "TimelinePage pullToRefresh=true titleId=common-posts-they-follow"
            " | TimelineCubit timelineId=userview userId=u1");
        row("context", true, "/home/context?targetId=s1&inReplyToStatusId=s0&showOriginal=true",
            "home/context",
            "StatusDetailPage showOriginal=true | ContextTimelineCubit inReplyToStatusId=s0 statusId=s1 "
            "userId=me");
        row("context of a repost", true, "/home/context?targetId=s1&repostStatusId=s9", "home/context",
            "StatusDetailPage showOriginal=false | ContextTimelineCubit statusId=s1 userId=me"
            " | ContextTimelineCubit statusId=s9 userId=me");
        row("context without target", true, "/home/context?statusId=s1", "", "");
        row("following", true, "/home/following?userId=u1", "home/following",
            "UserListPage titleId=common-following | FollowingCubit userId=u1");
        row("followers", true, "/home/followers?userId=u1", "home/followers",
            "UserListPage titleId=common-followers | FollowersCubit userId=u1");
        row("blocking", true, "/account/blocking", "account/blocking",
            "UserListPage titleId=common-block-list | BlockingCubit");
        row("follow requests", true, "/account/followRequest", "account/followRequest",
            "UserListPage followRequests=true titleId=common-follow-requests | FollowRequestCubit");
        row("gallery", true, "/home/gallery?statusId=s1", "home/gallery",
            "GalleryPage | GalleryCubit statusId=s1");
        row("detail under messages", true, "/privatemsg/userProfile?userId=u1", "privatemsg/userProfile",
            (QByteArray("ProfilePage userId=u1 | ") + profileHolders).constData());
        row("unknown branch", true, "/elsewhere/userProfile?userId=u1", "", "");

        row("no account: accounts", false, "/accounts", "accounts", "AccountPage");
        row("no account: browser", false, "/launchUrl?url=https%3A%2F%2Fexample.org", "launchUrl",
            "CustomInAppBrowser url=https://example.org");
        row("no account: no tabs", false, "/home", "", "");
        row("no account: no detail pages", false, "/home/userProfile?userId=u1", "", "");
        row("no account: no compose card", false, "/compose/new", "", "");
    }

    void everyRouteMatches()
    {
        QFETCH(bool, withAccount);
        QFETCH(QString, location);
        QFETCH(QString, route);
        QFETCH(QString, page);
        RouterFixture fixture(withAccount);
        MainRouter& router = fixture.build();

        const auto chain = router.resolve(location);
        QCOMPARE(chain.has_value(), !route.isEmpty());
        if (!chain)
            return;
        const RouteMatch& leaf = chain->last();
        QCOMPARE(leaf.route->name, route);
        QCOMPARE(specText(leaf.route->page(leaf)), page);
    }

    void pendingValuesReachTheirPages()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        QJsonObject repost {{"id", "r1"}, {"rawid", 2},
            {"user", QJsonObject {{"id", "o"}, {"unique_id", "~o"}, {"screen_name", "O"}}}};
        const StatusListItem item(Status::fromJson(QJsonObject {{"id", "s1"}, {"rawid", 1},
            {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}},
            {"repost_status", repost}}));
        fixture.shared.pendingStatusItem = item;
        UserProfile profile;
        profile.id = QStringLiteral("u2");
        fixture.shared.pendingUserProfile = profile;

        const auto context = router.resolve(QStringLiteral("/home/context?targetId=s1&repostStatusId=r1"));
        QVERIFY(context);
        QCOMPARE(specText(context->last().route->page(context->last())),
            "StatusDetailPage showOriginal=false | ContextTimelineCubit initialItems=[1] statusId=s1 "
            "userId=me"
            " | ContextTimelineCubit initialItems=[1] statusId=r1 userId=me");
        const auto conversation = router.resolve(QStringLiteral("/privatemsg/conversation?userId=u2"));
        QVERIFY(conversation);
        const PageSpec spec = conversation->last().route->page(conversation->last());
        QCOMPARE(spec.holders.first().arguments.value("initialProfile").value<UserProfile>().id, "u2");
    }
};

QTEST_GUILESS_MAIN(TestRouteTable)
#include "tst_route_table.moc"
