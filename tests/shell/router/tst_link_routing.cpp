/*
 * Checks how MainRouter turns URLs into locations. Links tapped in content go through routeUrl,
 * links arriving from outside the app go through openExternalLink, and canRoute chooses between
 * going to a tab and pushing a page. Each test builds a fresh RouterFixture, calls one router
 * method, and compares router.location() and the returned outcome with a table row. A link handed
 * to the browser shows up as a /launchUrl location carrying the percent-encoded URL. The sign-in
 * test checks that the callback reaches event-stream listeners while the logger keeps the
 * callback's path but not its query values.
 */
#include "RouterFixture.h"

#include "core/log/Logger.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

// The location a router with an account starts at; rows where the link must change nothing expect
// the router to still be here.
const QString kHome = QStringLiteral("/home");

QString browser(const char* url)
{
    return QStringLiteral("/launchUrl?url=") + QUrl::toPercentEncoding(QString::fromUtf8(url));
}

} // namespace

class TestLinkRouting : public QObject {
    Q_OBJECT
private slots:
    // Links found in content, opened from the home tab.
    void linksInContent_data()
    {
        QTest::addColumn<QString>("url");
        // The location shown afterwards.
        QTest::addColumn<QString>("result");
        QTest::addColumn<LinkOutcome>("outcome");
        // Outcome defaults to InApp, and the service's own pages that open in the browser
        // (settings, login and the like) keep that default. Only links the router does not know,
        // such as other hosts or deeper paths, report Browser.
        const auto row = [](const char* name, const char* url, const QString& result,
                             LinkOutcome outcome = LinkOutcome::InApp) {
            QTest::newRow(name) << QString::fromUtf8(url) << result << outcome;
        };
        row("home tab", "https://fanfou.com/home", kHome);
        row("mentions tab", "https://fanfou.com/mentions", "/mentions");
        row("messages tab", "http://fanfou.com/privatemsg", "/privatemsg");
        row("settings in the browser", "https://fanfou.com/settings", browser("https://fanfou.com/settings"));
        row("login in the browser", "https://fanfou.com/login", browser("https://fanfou.com/login"));
        row("register in the browser", "https://fanfou.com/register", browser("https://fanfou.com/register"));
        row("finder in the browser", "https://fanfou.com/finder", browser("https://fanfou.com/finder"));
        row("logout in the browser", "https://fanfou.com/logout", browser("https://fanfou.com/logout"));
        row("search page", "https://fanfou.com/search", "/search");
        // Empty ct and userId values count as absent, so this lands on the plain search page
        // rather than an empty search.
        row("search with empty words", "https://fanfou.com/search?ct=&userId=", "/search");
        row("search words", "https://fanfou.com/search?ct=tea", "/home/search_user_timeline?q=tea");
        row("search in a user", "https://fanfou.com/search?ct=tea&userId=u1&name=U",
            "/home/search_user_timeline?q=tea&userId=u1&name=U");
        row("a user's posts", "https://fanfou.com/search?userId=u1", "/home/search_user_timeline?userId=u1");
        row("browse", "https://fanfou.com/browse", "/search");
        row("tag", "https://fanfou.com/q/tea", "/search/search_result?q=tea");
        // A link without scheme or host is taken as a path on the service and routes like its full
        // form.
        row("relative tag", "/q/tea", "/search/search_result?q=tea");
        row("favorites", "https://fanfou.com/favorites/u1", "/home/favorites?userId=u1");
        row("album", "https://fanfou.com/album/u1", "/home/album?userId=u1");
        row("userview", "https://fanfou.com/userview/u1", "/home/userview?userId=u1");
        // The service's friends path shows the following list, not a page named friends.
        row("friends", "https://fanfou.com/friends/u1", "/home/following?userId=u1");
        row("followers", "https://fanfou.com/followers/u1", "/home/followers?userId=u1");
        row("blacklist", "https://fanfou.com/blacklist", "/home/blocking");
        row("friend requests", "https://fanfou.com/friend.request", "/home/followRequest");
        row("status", "https://fanfou.com/statuses/s1?showOriginal=true",
            "/home/context?targetId=s1&showOriginal=true");
        row("photo", "https://fanfou.com/photo/s1", "/home/gallery?statusId=s1");
        row("conversation", "https://fanfou.com/privatemsg/u2", "/privatemsg/conversation?userId=u2");
        // A single unknown path segment is read as a user ID and opens that user's profile.
        row("a user", "https://fanfou.com/someone", "/home/userProfile?userId=someone");
        // The host is compared without regard to case.
        row("host in capitals", "https://FANFOU.com/someone", "/home/userProfile?userId=someone");
        row("deeper path", "https://fanfou.com/a/b/c", browser("https://fanfou.com/a/b/c"),
            LinkOutcome::Browser);
        row("another site", "https://example.com/someone", browser("https://example.com/someone"),
            LinkOutcome::Browser);
        // The host must equal the service's host; a host that merely starts with it goes to the
        // browser.
        row("a look-alike host", "https://fanfou.com.example.com/home",
            browser("https://fanfou.com.example.com/home"), LinkOutcome::Browser);
        // A host that reads like a route name is still a foreign host, so nothing in the app
        // opens.
        row("a host named like a route", "http://compose/new", browser("http://compose/new"),
            LinkOutcome::Browser);
        // Refused links leave the location at home and, unlike Browser links, emit refusedLink.
        row("script", "javascript:alert(1)", kHome, LinkOutcome::Refused);
        row("custom scheme", "fluttertavlo://x-callback-url/compose", kHome, LinkOutcome::Refused);
        row("local file", "file:///etc/passwd", kHome, LinkOutcome::Refused);
    }

    void linksInContent()
    {
        QFETCH(QString, url);
        QFETCH(QString, result);
        QFETCH(LinkOutcome, outcome);
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // Counts refusedLink emissions: exactly one for a Refused row, none for InApp or Browser
        // rows.
        QSignalSpy refused(&router, &MainRouter::refusedLink);

        QCOMPARE(router.routeUrl(QUrl(url)), outcome);
        QCOMPARE(refused.size(), outcome == LinkOutcome::Refused ? 1 : 0);
        QCOMPARE(router.location(), result);
    }

    // A link is the service's only on the web base's scheme, host and port;
    // the service's own plain http links are taken as its https ones.
    void serviceLinksMatchSchemeHostAndPort_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("url");
        QTest::addColumn<LinkOutcome>("outcome");
        const auto row = [](const char* name, const char* base, const char* url, LinkOutcome outcome) {
            QTest::newRow(name) << QString::fromUtf8(base) << QString::fromUtf8(url) << outcome;
        };
        // The service base has no port, so its scheme's default applies (443 for https).
        const char* service = "https://fanfou.com";
        // A loopback base with its own port; a link must name that same port and scheme to count
        // as the service's.
        const char* loopback = "http://127.0.0.1:8765";
        row("service", service, "https://fanfou.com/mentions", LinkOutcome::InApp);
        // Naming the default port 443 matches the base that omits it.
        row("service, port named", service, "https://fanfou.com:443/mentions", LinkOutcome::InApp);
        // Plain http to the service's host and default port is upgraded to its https form and
        // routes in the app.
        row("service over http", service, "http://fanfou.com/mentions", LinkOutcome::InApp);
        row("service, another port", service, "https://fanfou.com:8443/mentions", LinkOutcome::Browser);
        row("service over http, another port", service, "http://fanfou.com:8080/mentions",
            LinkOutcome::Browser);
        row("loopback", loopback, "http://127.0.0.1:8765/mentions", LinkOutcome::InApp);
        row("loopback, another port", loopback, "http://127.0.0.1:1/mentions", LinkOutcome::Browser);
        // Without a port, http means 80, which differs from the base's 8765, so the link goes to
        // the browser.
        row("loopback, default port", loopback, "http://127.0.0.1/mentions", LinkOutcome::Browser);
        // The http-to-https allowance is not applied here; a scheme differing from the loopback
        // base sends the link to the browser.
        row("loopback, another scheme", loopback, "https://127.0.0.1:8765/mentions", LinkOutcome::Browser);
    }

    void serviceLinksMatchSchemeHostAndPort()
    {
        QFETCH(QString, base);
        QFETCH(QString, url);
        QFETCH(LinkOutcome, outcome);
        RouterFixture fixture;
        fixture.webBase = QUrl(base);
        MainRouter& router = fixture.build();

        QCOMPARE(router.routeUrl(QUrl(url)), outcome);
        // Every InApp row points at /mentions; any other row must end at the browser location for
        // the URL itself.
        QCOMPARE(router.location(),
            outcome == LinkOutcome::InApp ? QStringLiteral("/mentions") : browser(url.toUtf8().constData()));
    }

    void tabLinksGoAndOthersPush()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // Tab pages answer Go and other service pages Push; foreign hosts, route-like hosts and
        // script links give nullopt, meaning no in-app route.
        QCOMPARE(router.canRoute(QUrl("https://fanfou.com/mentions")), RouteNavigation::Go);
        QCOMPARE(router.canRoute(QUrl("https://fanfou.com/someone")), RouteNavigation::Push);
        QCOMPARE(router.canRoute(QUrl("https://example.com/someone")), std::nullopt);
        QCOMPARE(router.canRoute(QUrl("http://compose/new")), std::nullopt);
        QCOMPARE(router.canRoute(QUrl("javascript:alert(1)")), std::nullopt);
    }

    // Links from outside: the custom scheme's commands and web links.
    void linksFromOutside_data()
    {
        // False starts the router without an account, at /accounts instead of home.
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("location");
        // The account switched to afterwards, if any.
        QTest::addColumn<QString>("switchedTo");
        const auto row = [](const char* name, const char* url, const QString& location,
                             bool withAccount = true, const char* switchedTo = "") {
            QTest::newRow(name) << withAccount << QString::fromUtf8(url) << location
                                << QString::fromUtf8(switchedTo);
        };
        const char* scheme = "fluttertavlo://x-callback-url";
        // Prefixes a command path with the custom scheme and its x-callback-url host.
        const auto custom = [scheme](const char* rest) { return QByteArray(scheme) + rest; };
        row("switch to mentions", custom("/switchTab?tab=mentions"), "/mentions");
        row("switch to messages", custom("/switchTab?tab=privatemsg"), "/privatemsg");
        row("switch to my space", custom("/switchTab?tab=account"), "/account");
        row("switch to home", custom("/switchTab?tab=home"), kHome);
        // Search has a route but is not a switchTab target, so the command is ignored like an
        // unknown tab.
        row("search is no tab to switch to", custom("/switchTab?tab=search"), kHome);
        row("unknown tab", custom("/switchTab?tab=nowhere"), kHome);
        row("compose", custom("/compose"), "/compose/new");
        // From outside, launchUrl and page paths under the custom scheme are not obeyed; only the
        // known commands act.
        row("no browser by command", custom("/launchUrl?url=https%3A%2F%2Fexample.com"), kHome);
        row("no page by command", custom("/home/userProfile?userId=u1"), kHome);
        row("unknown command", custom("/unknown"), kHome);
        row("widget: status", custom("/widget/open?accountId=~me&statusId=s1"), "/home/context?targetId=s1");
        row("widget: no account id", custom("/widget/open?statusId=s1"), "/home/context?targetId=s1");
        row("widget: saved search", custom("/widget/open?accountId=~me&kind=search&value=tea"),
            "/search/search_result?q=tea");
        row("widget: search without words", custom("/widget/open?accountId=~me&kind=search&value="),
            "/search");
        row("widget: user", custom("/widget/open?accountId=~me&kind=user&value=u5"),
            "/home/userProfile?userId=u5");
        row("widget: public timeline", custom("/widget/open?accountId=~me&kind=public"), "/search");
        // A widget link for another known account leaves this router at home and asks to switch to
        // that account; the status route waits as the pending location.
        row("widget: another account", custom("/widget/open?accountId=~other&statusId=s1"), kHome, true,
            "~other");
        // An account ID the fixture does not know is not switched to; the status opens in the
        // current account.
        row("widget: unknown account", custom("/widget/open?accountId=~gone&statusId=s1"),
            "/home/context?targetId=s1");
        // Without a selected account the widget link cannot open its status and the router stays
        // at /accounts.
        row("widget: no account selected", custom("/widget/open?accountId=~me&statusId=s1"), "/accounts",
            false);
        row("web status", "https://fanfou.com/statuses/s1", "/home/context?targetId=s1");
        row("web tab", "https://fanfou.com/mentions", "/mentions");
        // Unlike content links, outside web links never open the browser; pages the router would
        // hand to it are dropped and the location stays home.
        row("web page for the browser", "https://fanfou.com/settings", kHome);
        row("another site", "https://example.com/a", kHome);
        // A relative path from outside has no service to resolve against and is ignored, unlike
        // the same path in content.
        row("relative path", "/q/tea", kHome);
        row("script", "javascript:alert(1)", kHome);
    }

    void linksFromOutside()
    {
        QFETCH(bool, withAccount);
        QFETCH(QString, url);
        QFETCH(QString, location);
        QFETCH(QString, switchedTo);
        RouterFixture fixture(withAccount);
        MainRouter& router = fixture.build();
        // Confirms the starting point first, so a row expecting no change really checks that
        // nothing moved.
        QCOMPARE(router.location(), withAccount ? kHome : QStringLiteral("/accounts"));

        router.openExternalLink(QUrl(url));
        QCOMPARE(router.location(), location);
        // Lets queued events run before reading which accounts were selected.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.selected, switchedTo.isEmpty() ? QStringList() : QStringList {switchedTo});
        // After a switch the status route is kept in shared state for the other account to open.
        if (!switchedTo.isEmpty())
            QCOMPARE(fixture.shared.pendingLocation, QStringLiteral("/home/context?targetId=s1"));
    }

    void signInCallbackReachesTheBusButNotTheLog()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        QList<QUrl> callbacks;
        // The subscription lives until the end of the test, so every WebLoginEvent raised
        // meanwhile is appended to callbacks.
        const EventSubscription subscription = fixture.events.listen<WebLoginEvent>(
            [&](const WebLoginEvent& event) { callbacks.append(event.callback); });
        const QUrl url(
            "fluttertavlo://x-callback-url/login_callback?oauth_token=tok123&oauth_verifier=ver456");

        router.openExternalLink(url);
        QCoreApplication::processEvents();
        QCOMPARE(callbacks, QList {url});
        // The callback only feeds the event; it does not move the router.
        QCOMPARE(router.location(), kHome);
        bool logged = false;
        // Each recent log entry must lack the token and verifier values, and at least one must
        // mention the callback path, so the link was logged but with its secrets left out.
        for (const OutputEvent& event : logger().recentEvents()) {
            const QString text = event.lines.join(u'\n');
            QVERIFY2(!text.contains(u"tok123") && !text.contains(u"ver456"), qPrintable(text));
            logged = logged || text.contains(u"/login_callback");
        }
        QVERIFY(logged);
    }
};

// Runs the tests without a GUI application, since the router here needs no windows or items.
QTEST_GUILESS_MAIN(TestLinkRouting)
#include "tst_link_routing.moc"
