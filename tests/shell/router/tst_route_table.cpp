/*
 * Table-driven tests that resolve locations against the route table a RouterFixture builds. For
 * each location they compare the leaf route's name and its page request, rendered to text by
 * requestText. The first test runs with and without an account and lists which locations must
 * match nothing. The second test checks that an object passed as extra reaches the page request
 * only when its type fits that route. It also checks that objects sent with earlier pushes of the
 * same link do not show up in a later resolve.
 */
#include "RequestText.h"
#include "RouterFixture.h"

#include <QJsonObject>
#include <QTest>

using namespace tavlo;

class TestRouteTable : public QObject {
    Q_OBJECT
private slots:
    void everyRouteMatches_data()
    {
        // withAccount selects the fixture's account state, which decides which routes exist at
        // all.
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("location");
        // Empty: the location matches no route.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("page");

        // The row helper turns the C strings into QString columns so each row fits on one call.
        const auto row = [](const char* name, bool withAccount, const char* location, const char* route,
                             const char* page) {
            QTest::newRow(name) << withAccount << QString::fromUtf8(location) << QString::fromUtf8(route)
                                << QString::fromUtf8(page);
        };
        // The home route's page text ends with this timeline part; it is concatenated into the
        // home row below.
        const char* home = "home/byId userId=me";
        row("accounts", true, "/accounts", "accounts", "AccountPage");
        row("drafts", true, "/drafts", "drafts", "DraftPage");
        row("filter rules", true, "/filter", "filter", "FilterPage");
        row("log console", true, "/console", "console", "LogConsole");
        // Without an extra object the filter sheet still matches, with an empty status.
        row("filter sheet without its status", true, "/filter/status", "filterSheet", "FilterSheet status=");
        // The url query parameter arrives percent-encoded and is decoded into the page's url
        // field.
        row("browser", true, "/launchUrl?url=https%3A%2F%2Fexample.org%2Fa", "launchUrl",
            "CustomInAppBrowser url=https://example.org/a");
        // The page names an address it does not load.
        row("browser with another scheme", true, "/launchUrl?url=javascript%3Aalert(1)", "launchUrl",
            "CustomInAppBrowser url=javascript:alert(1)");
        // A file address is also carried through to the page unchanged after decoding.
        row("browser with a file", true, "/launchUrl?url=file%3A%2F%2F%2Fetc%2Fpasswd", "launchUrl",
            "CustomInAppBrowser url=file:///etc/passwd");
        // Without a url parameter the browser route still matches, with an empty url.
        row("browser without an address", true, "/launchUrl", "launchUrl", "CustomInAppBrowser url=");
        // The compose page defaults to type new, empty text and fullRepostText false; accountId
        // comes from the fixture's account.
        row("compose", true, "/compose/new", "compose",
            "ComposePage type=new accountId=~me text= fullRepostText=false");
        // QByteArray is used so the const char* home text can be joined in place, then turned back
        // into a C string for row.
        row("home", true, "/home", "home",
            (QByteArray("TimelinePage titleId=tab-home tabIndex=0 pullToRefresh=true | ") + home
                + " timelineId=homeTimeline")
                .constData());
        row("mentions", true, "/mentions", "mentions",
            "TimelinePage titleId=timeline-at-mentions tabIndex=1 pullToRefresh=true"
            " | mentions/byId userId=me timelineId=mentions");
        row("compose placeholder", true, "/compose_placeholder", "compose_placeholder", "EmptyPage");
        row("search tab", true, "/search", "search", "SearchPage tabIndex=3 | public/byId userId=me");
        row("account tab", true, "/account", "account", "ProfilePage userId=me tabIndex=4");
        row("messages tab", true, "/privatemsg", "privatemsg", "PrivateMsgPage tabIndex=5");
        row("conversation", true, "/privatemsg/conversation?userId=u2", "privatemsg/conversation",
            "ConversationPage userId=u2");
        // A location that lacks a required parameter such as userId resolves to nothing, shown by
        // the empty route and page.
        row("conversation without user", true, "/privatemsg/conversation", "", "");
        row("profile", true, "/home/userProfile?userId=u1", "home/userProfile",
            "ProfilePage userId=u1 tabIndex=-1");
        row("profile without user", true, "/home/userProfile", "", "");
        row("detail search", true, "/mentions/search", "mentions/search",
            "SearchPage tabIndex=-1 | public/byId userId=me");
        row("search result", true, "/search/search_result?q=tea", "search/search_result",
            "SearchResultPage query=tea userId=me");
        row("search in a user", true, "/home/search_user_timeline?q=tea&userId=u1&name=U",
            "home/search_user_timeline", "SearchUserTimelinePage query=tea userId=u1 name=U");
        row("search in my posts", true, "/account/search_user_timeline?q=tea", "account/search_user_timeline",
            "SearchUserTimelinePage query=tea userId=me name=");
        row("paged timeline", true, "/home/paged_user_timeline?userId=u1&page=3", "home/paged_user_timeline",
            "PagedUserTimelinePage userId=u1 startPage=3");
        // A page of 0 is raised to startPage 1, and userId falls back to me when it is left out.
        row("paged timeline from page 1", true, "/home/paged_user_timeline?page=0",
            "home/paged_user_timeline", "PagedUserTimelinePage userId=me startPage=1");
        // A page value that does not read as a number also gives startPage 1.
        row("paged timeline unreadable page", true, "/home/paged_user_timeline?page=x",
            "home/paged_user_timeline", "PagedUserTimelinePage userId=me startPage=1");
        row("favorites", true, "/home/favorites?userId=u1", "home/favorites",
            "TimelinePage titleId=common-favorites tabIndex=-1 pullToRefresh=false"
            " | favorites/byPage userId=u1");
        row("favorites without user", true, "/home/favorites", "", "");
        row("album", true, "/search/album?userId=u1", "search/album", "AlbumPage userId=u1");
        row("userview", true, "/home/userview?userId=u1", "home/userview",
            "TimelinePage titleId=common-posts-they-follow tabIndex=-1 pullToRefresh=true"
            " | home/byId userId=u1 timelineId=userview");
        row("context", true, "/home/context?targetId=s1&inReplyToStatusId=s0&showOriginal=true",
            "home/context", "StatusDetailPage targetId=s1 inReplyToStatusId=s0 showOriginal=true");
        row("context of a repost", true, "/home/context?targetId=s1&repostStatusId=s9", "home/context",
            "StatusDetailPage targetId=s1 repostStatusId=s9 showOriginal=false");
        // statusId is not the targetId the context route needs, so nothing matches.
        row("context without target", true, "/home/context?statusId=s1", "", "");
        row("following", true, "/home/following?userId=u1", "home/following",
            "UserListPage list=following userId=u1");
        row("followers", true, "/home/followers?userId=u1", "home/followers",
            "UserListPage list=followers userId=u1");
        // The blocking list takes no user from the location, so its userId is empty.
        row("blocking", true, "/account/blocking", "account/blocking", "UserListPage list=blocking userId=");
        row("follow requests", true, "/account/followRequest", "account/followRequest",
            "UserListPage list=followRequests userId=");
        row("gallery", true, "/home/gallery?statusId=s1", "home/gallery", "GalleryPage statusId=s1");
        row("detail under messages", true, "/privatemsg/userProfile?userId=u1", "privatemsg/userProfile",
            "ProfilePage userId=u1 tabIndex=-1");
        // A detail path under a prefix that is not a known branch matches nothing.
        row("unknown branch", true, "/elsewhere/userProfile?userId=u1", "", "");

        // Without an account only the accounts and browser routes match. Tabs, detail pages and
        // the compose card resolve to nothing.
        row("no account: accounts", false, "/accounts", "accounts", "AccountPage");
        row("no account: browser", false, "/launchUrl?url=https%3A%2F%2Fexample.org", "launchUrl",
            "CustomInAppBrowser url=https://example.org");
        row("no account: no tabs", false, "/home", "", "");
        row("no account: no detail pages", false, "/home/userProfile?userId=u1", "", "");
        row("no account: no compose card", false, "/compose/new", "", "");
    }

    void everyRouteMatches()
    {
        // Given a row, an empty route column means the test expects no chain at all.
        QFETCH(bool, withAccount);
        QFETCH(QString, location);
        QFETCH(QString, route);
        QFETCH(QString, page);
        RouterFixture fixture(withAccount);
        MainRouter& router = fixture.build();

        const auto chain = router.resolve(location);
        // The chain must exist exactly when a route is expected, and the test stops early when it
        // does not.
        QCOMPARE(chain.has_value(), !route.isEmpty());
        if (!chain)
            return;
        // Only the last match of the chain, the page actually shown, is compared.
        const RouteMatch& leaf = chain->last();
        QCOMPARE(leaf.route->name, route);
        QCOMPARE(requestText(leaf.route->page(leaf)), page);
    }

    void theObjectOfALinkTravelsInTheExtraOnly_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("extra");
        QTest::addColumn<QString>("page");
        // One status item and one profile are reused across rows, so the same object can be sent
        // to a route that fits it and to one that does not.
        const StatusListItem item = statusItem("s1");
        UserProfile profile;
        profile.id = QStringLiteral("u2");
        // A matching StatusListItem shows up as item=s1 in the request text.
        QTest::newRow("status") << "/fanfou.com/statuses/s1" << QVariant::fromValue(item)
                                << "StatusDetailPage targetId=s1 showOriginal=false item=s1";
        QTest::newRow("status without its item")
            << "/fanfou.com/statuses/s1" << QVariant() << "StatusDetailPage targetId=s1 showOriginal=false";
        // A UserProfile sent to the status route is dropped, and the page is built from the
        // location alone.
        QTest::newRow("status with another object")
            << "/fanfou.com/statuses/s1" << QVariant::fromValue(profile)
            << "StatusDetailPage targetId=s1 showOriginal=false";
        // The gallery's items are printed by their type name rather than by content.
        QTest::newRow("photo") << "/fanfou.com/photo/s1" << QVariant::fromValue(QList {item})
                               << "GalleryPage statusId=s1 items=QList<tavlo::StatusListItem>";
        QTest::newRow("photo without its items")
            << "/fanfou.com/photo/s1" << QVariant() << "GalleryPage statusId=s1";
        QTest::newRow("conversation") << "/fanfou.com/privatemsg/u2" << QVariant::fromValue(profile)
                                      << "ConversationPage userId=u2 profile=u2";
        QTest::newRow("conversation without a profile")
            << "/fanfou.com/privatemsg/u2" << QVariant() << "ConversationPage userId=u2";
        // The filter sheet takes a Status, so the item's status() is passed instead of the item.
        QTest::newRow("filter sheet")
            << "/filter/status" << QVariant::fromValue(item.status()) << "FilterSheet status=s1";
    }

    void theObjectOfALinkTravelsInTheExtraOnly()
    {
        QFETCH(QString, location);
        QFETCH(QVariant, extra);
        QFETCH(QString, page);
        RouterFixture fixture;
        // The router is pushed to several pages before the resolve under test.
        MainRouter& router = fixture.build();
        // The same links followed with their objects before leave nothing
        // behind for this one.
        UserProfile earlierProfile;
        // Earlier objects use the ids s0 and u0, so any leak into the page text would show these
        // ids instead of the expected ones.
        earlierProfile.id = QStringLiteral("u0");
        router.push("/fanfou.com/statuses/s1", QVariant::fromValue(statusItem("s0")));
        router.push("/fanfou.com/photo/s1", QVariant::fromValue(QList {statusItem("s0")}));
        router.push("/fanfou.com/privatemsg/u2", QVariant::fromValue(earlierProfile));

        // resolve gets the row's extra directly; its result must not depend on the pushes above.
        const auto chain = router.resolve(location, extra);
        QVERIFY(chain);
        QCOMPARE(requestText(chain->last().route->page(chain->last())), page);
    }

private:
    // Builds a status from the smallest JSON this test needs, with only the id varying between
    // items.
    static StatusListItem statusItem(const QString& id)
    {
        return StatusListItem(Status::fromJson(QJsonObject {{"id", id}, {"rawid", 1},
            {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}}}));
    }
};

// The tests only resolve locations, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestRouteTable)
#include "tst_route_table.moc"
