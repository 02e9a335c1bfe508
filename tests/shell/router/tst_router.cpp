/*
 * Tests of MainRouter navigation, run against routers built by RouterFixture. They cover how the
 * start location is chosen from account and platform state, and how pushes to pages not in the
 * catalog are refused. Each tab branch keeps its own stack through push, pop, go, tab taps and
 * reselection, and the tests check the TabSelectionEvents sent on the event stream. Further cases
 * cover the compose card and system compose with its pending location, panel pushes for the wide
 * layout, and the RouterHelper checks. Links reaching the router through RouterLinkHandler and
 * StatusTextRenderer are tested last. Three helpers at the top build statuses, read a branch's
 * stack and collect tab events.
 */
#include "RequestText.h"
#include "RouterFixture.h"

#include "core/l10n/AppTexts.h"
#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "shell/router/RouterHelper.h"
#include "shell/router/RouterLinkHandler.h"
#include "shell/router/TabSpec.h"
#include "shell/router/WebPageLocation.h"
#include "shell/ui/text/StatusTextRenderer.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

Status status(const char* id)
{
    // Builds a status from the smallest JSON these tests need; only the id varies.
    return Status::fromJson(QJsonObject {{"id", id}, {"rawid", 1},
        {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}}});
}

// Returns the locations of one branch's stack in order, root first, read from the router's
// configuration.
QStringList stackOf(const MainRouter& router, Branch::Index branch)
{
    QStringList locations;
    for (const RouteMatch& match : router.configuration().branches.at(branch))
        locations.append(match.location);
    return locations;
}

// Collects the TabSelectionEvents sent while the action runs; the subscription lasts only for this
// call.
QList<TabSelectionEvent> collect(EventStreamService& events, const std::function<void()>& action)
{
    QList<TabSelectionEvent> fired;
    const EventSubscription subscription
        = events.listen<TabSelectionEvent>([&](const TabSelectionEvent& event) { fired.append(event); });
    action();
    // Pending events are processed before returning, so events delivered later by the event loop
    // are also collected.
    QCoreApplication::processEvents();
    return fired;
}

} // namespace

class TestRouter : public QObject {
    Q_OBJECT
private slots:
    void startLocations_data()
    {
        // builtOnce and builtOnceAfter give the routerBuiltOnce flag before and after the build.
        // platformLocation is the location the platform asks to open with.
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<bool>("builtOnce");
        QTest::addColumn<QString>("platformLocation");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("builtOnceAfter");
        // Before accounts are initialized the location stays empty and the router does not count
        // as built.
        QTest::newRow("not initialized") << false << true << false << ""
                                         << "" << false;
        QTest::newRow("no account") << true << false << false << ""
                                    << "/accounts" << true;
        QTest::newRow("an account") << true << true << false << ""
                                    << "/home" << true;
        // On the first build a platform location wins over the default tab.
        QTest::newRow("the platform's location first")
            << true << true << false << "/home/userProfile?userId=u1"
            << "/home/userProfile?userId=u1" << true;
        // A platform location of "/" is treated as the default and gives /home.
        QTest::newRow("the platform's root") << true << true << false << "/"
                                             << "/home" << true;
        // Once the router has been built before, the platform location is ignored and the start is
        // /home.
        QTest::newRow("the platform's location only once")
            << true << true << true << "/home/userProfile?userId=u1"
            << "/home" << true;
    }

    void startLocations()
    {
        QFETCH(bool, initialized);
        QFETCH(bool, withAccount);
        QFETCH(bool, builtOnce);
        QFETCH(QString, platformLocation);
        QFETCH(QString, location);
        QFETCH(bool, builtOnceAfter);
        RouterFixture fixture(withAccount);
        fixture.accounts.initialized = initialized;
        fixture.shared.routerBuiltOnce = builtOnce;
        if (!platformLocation.isEmpty())
            fixture.shared.platformDefaultLocation = platformLocation;
        MainRouter& router = fixture.build();
        QCOMPARE(router.location(), location);
        QCOMPARE(fixture.shared.routerBuiltOnce, builtOnceAfter);
        // In every row the current tab path is /home, even when the location shown is elsewhere.
        QCOMPARE(router.currentTabPath(), "/home");
    }

    void startsAtItsLocationBeforeItsPageExists()
    {
        RouterFixture fixture;
        // With an empty catalog the router still reaches its start location; refusal only applies
        // to pushes.
        fixture.catalog = PageCatalog();
        MainRouter& router = fixture.build();
        QCOMPARE(router.location(), "/home");
    }

    void aPageNotBuiltYetIsRefusedWithAFailure()
    {
        RouterFixture fixture;
        PageCatalog partial;
        // Only TimelinePageRequest has a page, so any route building another request type is
        // refused.
        RouterFixture::registerPlainPage<TimelinePageRequest>(partial, QUrl("qrc:/none.qml"));
        fixture.catalog = partial;
        MainRouter& router = fixture.build();
        QSignalSpy changed(&router, &MainRouter::changed);
        QSignalSpy failed(&router, &MainRouter::pageFailed);

        router.push("/home/userProfile?userId=u1");
        router.push("/fanfou.com/album/u1");
        // Both refused pushes leave /home in place and send no changed signal, but each one emits
        // pageFailed.
        QCOMPARE(router.location(), "/home");
        QCOMPARE(changed.size(), 0);
        QCOMPARE(failed.size(), 2);
        // The first failure carries the shared "not built yet" message, and its detail names the
        // missing page type.
        const auto failure = failed.first().first().value<Failure>();
        QCOMPARE(failure.message, AppTexts::pageNotBuiltYet());
        QVERIFY(failure.detail.contains("ProfilePage"));

        // The userview route builds a TimelinePage, so it is accepted and the failure count stays
        // at 2.
        router.push("/home/userview?userId=u1");
        QCOMPARE(router.location(), "/home/userview?userId=u1");
        QCOMPARE(failed.size(), 2);
    }

    void unmatchedLocationsStay_data()
    {
        QTest::addColumn<QString>("location");
        QTest::newRow("missing required parameter") << "/home/userProfile";
        QTest::newRow("unknown path") << "/nowhere";
        QTest::newRow("a web address") << "https://example.com/a";
    }

    void unmatchedLocationsStay()
    {
        QFETCH(QString, location);
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // Both push and go ignore a location that matches nothing, including a full web address.
        router.push(location);
        router.go(location);
        QCOMPARE(router.location(), "/home");
    }

    void pushesAndPopsKeepEachBranch()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // Pushing the same location twice adds two entries with distinct page keys, so the Home
        // stack is the root plus 2.
        router.push("/home/userProfile?userId=u1");
        router.push("/home/userProfile?userId=u1");
        const QList<RouteMatch>& home = router.configuration().branches.at(Branch::Home);
        QCOMPARE(home.size(), 3);
        QVERIFY(home.at(1).pageKey != home.at(2).pageKey);

        // A push to another branch switches the current branch, and the new stack starts from that
        // branch's root. The Home stack is left as it was.
        router.push("/search/search_result?q=tea");
        QCOMPARE(router.currentBranch(), Branch::Search);
        QCOMPARE(stackOf(router, Branch::Search), (QStringList {"/search", "/search/search_result?q=tea"}));
        QCOMPARE(stackOf(router, Branch::Home).size(), 3);

        // The compose card sits above the branch stack; popping it returns to the search result
        // page.
        router.push("/compose/new");
        QCOMPARE(router.location(), "/compose/new");
        QVERIFY(router.pop());
        QCOMPARE(router.location(), "/search/search_result?q=tea");
        // The second pop reaches the Search root, and a pop at the root returns false and stays.
        QVERIFY(router.pop());
        QVERIFY(!router.pop());
        QCOMPARE(router.location(), "/search");
    }

    void goingReplacesOnlyItsBranch()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // go replaces the stack of its own branch only, so the Mentions stack pushed earlier
        // remains.
        router.push("/mentions/userProfile?userId=u1");
        router.go("/home/context?targetId=s1");
        QCOMPARE(stackOf(router, Branch::Home), (QStringList {"/home", "/home/context?targetId=s1"}));
        QCOMPARE(stackOf(router, Branch::Mentions),
            (QStringList {"/mentions", "/mentions/userProfile?userId=u1"}));
        // Going back to /home keeps the same root page key, so the root page is reused rather than
        // rebuilt.
        const QString rootKey = router.configuration().branches.at(Branch::Home).first().pageKey;
        router.go("/home");
        QCOMPARE(router.configuration().branches.at(Branch::Home).first().pageKey, rootKey);
        // A location outside the tab branches leaves a single entry and no shell index.
        router.go("/drafts");
        QCOMPARE(router.configuration().entries.size(), 1);
        QVERIFY(!router.configuration().shellIndex());
    }

    void tabTapsAndReselection()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        router.push("/home/userProfile?userId=u1");
        router.push("/mentions/userProfile?userId=u2");
        QCOMPARE(router.currentBranch(), Branch::Mentions);

        // Another tab: its stack is kept.
        auto fired = collect(fixture.events, [&] { router.tabTapped(Branch::Home); });
        QCOMPARE(router.location(), "/home/userProfile?userId=u1");
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.first().index, int(Branch::Home));
        QCOMPARE(fired.first().previousIndex, int(Branch::Mentions));
        QVERIFY(!fired.first().wasAtRoot);

        // The current tab: back to its root.
        fired = collect(fixture.events, [&] { router.tabTapped(Branch::Home); });
        QCOMPARE(router.location(), "/home");
        QCOMPARE(fired.first().previousIndex, int(Branch::Home));
        QVERIFY(fired.first().isReselection());
        QVERIFY(!fired.first().wasAtRoot);

        // A tab never shown starts at its root.
        fired = collect(fixture.events, [&] { router.tabTapped(Branch::Account); });
        QCOMPARE(router.location(), "/account");
        QVERIFY(fired.first().wasAtRoot);
        QCOMPARE(router.currentTabPath(), "/account");

        // Reselecting Mentions pops that branch's stack even while Account is the current tab. A
        // second reselection then reports that it was already at the root.
        fired = collect(fixture.events, [&] { router.tabReselected(Branch::Mentions); });
        QCOMPARE(stackOf(router, Branch::Mentions), QStringList {"/mentions"});
        QCOMPARE(fired.first().index, int(Branch::Mentions));
        QCOMPARE(fired.first().previousIndex, int(Branch::Mentions));
        QVERIFY(!fired.first().wasAtRoot);
        fired = collect(fixture.events, [&] { router.tabReselected(Branch::Mentions); });
        QVERIFY(fired.first().wasAtRoot);
    }

    void tabBarSlots()
    {
        // The phone bar has five slots. The middle slot is an action that opens the compose card
        // instead of a tab, and the last slot holds two tabs.
        const QList<TabBarSlot> barSlots = phoneSlots();
        QCOMPARE(barSlots.size(), 5);
        QCOMPARE(barSlots.at(0).tabs, QList {homeTab()});
        QCOMPARE(barSlots.at(1).tabs, QList {mentionsTab()});
        QVERIFY(barSlots.at(2).isAction());
        QCOMPARE(barSlots.at(2).actionLocation, "/compose/new");
        QCOMPARE(barSlots.at(3).tabs, QList {searchTab()});
        QCOMPARE(barSlots.at(4).tabs, (QList {profileTab(), messagesTab()}));
        QCOMPARE((QList {homeTab().branch, mentionsTab().branch, searchTab().branch, profileTab().branch,
                     messagesTab().branch}),
            (QList {
                Branch::Home, Branch::Mentions, Branch::Search, Branch::Account, Branch::PrivateMessages}));
    }

    void tabBarHidesOverGalleryAndConversation()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        // The tab bar hides over a gallery or a conversation, and shows again after tapping the
        // Home tab.
        QVERIFY(!router.isTabBarHidden());
        router.push("/home/gallery?statusId=s1");
        QVERIFY(router.isTabBarHidden());
        router.pop();
        router.push("/privatemsg/conversation?userId=u2");
        QVERIFY(router.isTabBarHidden());
        router.tabTapped(Branch::Home);
        QVERIFY(!router.isTabBarHidden());
    }

    void composeTypes_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("extra");
        QTest::addColumn<bool>("settingFullText");
        QTest::addColumn<QString>("spec");
        // The draft's own fullRepostText is true while the fixture setting in that row is false,
        // so the expected page shows the draft winning.
        Draft draft;
        draft.uuid = "d1";
        draft.fullRepostText = true;
        const QList<DroppedMedia> media {{.path = "/tmp/a.jpg", .kind = DroppedMedia::Kind::Image}};
        // The page lambda builds the expected request text; object is appended for rows that carry
        // an extra.
        const auto page = [](const char* type, const char* text, bool fullText, const char* object = "") {
            return QStringLiteral("ComposePage type=%1 accountId=~me text=%2 fullRepostText=%3%4")
                .arg(type, text, fullText ? "true" : "false", object);
        };
        QTest::newRow("new") << "/compose/new?text=hi" << QVariant() << true << page("new", "hi", true);
        QTest::newRow("draft takes its own repost setting") << "/compose/draft" << QVariant::fromValue(draft)
                                                            << false << page("draft", "", true, " draft=d1");
        QTest::newRow("reply") << "/compose/reply" << QVariant::fromValue(status("s1")) << false
                               << page("reply", "", false, " replyTo=s1");
        QTest::newRow("repost") << "/compose/repost?text=hey" << QVariant::fromValue(status("s1")) << false
                                << page("repost", "hey", false, " repostTarget=s1");
        QTest::newRow("media") << "/compose/media" << QVariant::fromValue(media) << false
                               << page("media", "", false, " media=[1]");
        // When the extra does not fit the compose type, the card falls back to type new and keeps
        // only the text from the location.
        QTest::newRow("reply without its status")
            << "/compose/reply?text=hi" << QVariant() << false << page("new", "hi", false);
        QTest::newRow("repost with a draft")
            << "/compose/repost" << QVariant::fromValue(draft) << false << page("new", "", false);
        QTest::newRow("draft with a text")
            << "/compose/draft" << QVariant("d1") << false << page("new", "", false);
        QTest::newRow("media without a list")
            << "/compose/media?text=a" << QVariant() << false << page("new", "a", false);
        // An unknown compose type also gives a new card.
        QTest::newRow("unknown type") << "/compose/other" << QVariant() << false << page("new", "", false);
    }

    void composeTypes()
    {
        QFETCH(QString, location);
        QFETCH(QVariant, extra);
        QFETCH(bool, settingFullText);
        QFETCH(QString, spec);
        RouterFixture fixture;
        fixture.fullRepostText = settingFullText;
        MainRouter& router = fixture.build();
        router.push(location, extra);
        // The location keeps the type asked for even when the card falls back to new.
        QCOMPARE(router.location(), location);
        QCOMPARE(requestText(router.configuration().top()->request), spec);
    }

    void composeFromTheSystem_data()
    {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("before");
        // before is pushed first when not empty; pending is the location stored for later, or
        // empty when none.
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("pending");
        // On a cold start with an account the router shows /home and stores /compose/new as
        // pending, so consumePendingLocation opens it afterwards.
        QTest::newRow("cold start with an account") << true << false << ""
                                                    << "/home"
                                                    << "/compose/new";
        // Without an account a cold start goes to /accounts and stores nothing.
        QTest::newRow("cold start without an account") << false << false << ""
                                                       << "/accounts"
                                                       << "";
        QTest::newRow("running") << true << true << "/home/userProfile?userId=u1"
                                 << "/compose/new"
                                 << "";
        // With a compose card already open no second card is pushed; a second call leaves the
        // entry count unchanged.
        QTest::newRow("card already open") << true << true << "/compose/reply"
                                           << "/compose/reply"
                                           << "";
        // A running app without an account does not open a compose card and stays where it was.
        QTest::newRow("running without an account") << false << true << "/drafts"
                                                    << "/drafts"
                                                    << "";
    }

    void composeFromTheSystem()
    {
        QFETCH(bool, withAccount);
        QFETCH(bool, started);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, pending);
        RouterFixture fixture(withAccount);
        fixture.accounts.initialized = started;
        MainRouter& router = fixture.build();
        if (!before.isEmpty())
            router.push(before);
        // The depth is recorded before the system compose so a repeated call over an open card can
        // be checked against it.
        const int depth = router.configuration().entries.size();
        router.composeFromSystem();
        QCOMPARE(router.location(), after);
        QCOMPARE(fixture.shared.pendingLocation.value_or(QString()), pending);
        if (before.startsWith(u"/compose")) {
            router.composeFromSystem();
            QCOMPARE(router.configuration().entries.size(), depth);
        }
        // Consuming the pending location clears it and navigates there if one was stored.
        router.consumePendingLocation();
        QVERIFY(!fixture.shared.pendingLocation);
        if (!pending.isEmpty())
            QCOMPARE(router.location(), pending);
    }

    void pushPanel()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        router.push("/home/userProfile?userId=u1");
        router.push("/home/following?userId=u1");
        router.push("/home/userProfile?userId=u3");

        // From the panel at depth 0: the panels above it close.
        router.pushPanel("/home/userProfile?userId=u9", {}, 0);
        QCOMPARE(stackOf(router, Branch::Home), (QStringList {"/home", "/home/userProfile?userId=u9"}));

        // A gallery opens over everything; a status from it replaces it.
        router.pushPanel("/home/gallery?statusId=s1", {}, 1);
        QCOMPARE(stackOf(router, Branch::Home).size(), 3);
        router.pushPanel(webPageLocation(router.webHost(), {"statuses", "s1"}), {}, 1);
        QCOMPARE(stackOf(router, Branch::Home),
            (QStringList {"/home", "/home/userProfile?userId=u9", "/home/context?targetId=s1"}));

        // The phone layout: a plain push.
        router.pushPanel(webPageLocation(router.webHost(), {"someone"}));
        QCOMPARE(stackOf(router, Branch::Home).size(), 4);

        // A compose card goes on top in both layouts.
        router.pushPanel("/compose/new", {}, 0);
        QCOMPARE(router.location(), "/compose/new");
        QCOMPARE(stackOf(router, Branch::Home).size(), 4);
    }

    void visibilityAndProfiles()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        const QString homeKey = router.configuration().branches.at(Branch::Home).first().pageKey;
        // The Home root is visible only while it is the top page. As a panel at 0,0 it still
        // counts as visible beside the profile.
        QVERIFY(RouterHelper::isVisible(router, {homeKey, {}}));
        router.push("/home/userProfile?userId=u1");
        const QString profileKey = router.configuration().top()->pageKey;
        QVERIFY(!RouterHelper::isVisible(router, {homeKey, {}}));
        QVERIFY(RouterHelper::isVisible(router, {profileKey, {}}));
        // As panels, both are shown side by side.
        QVERIFY(RouterHelper::isVisible(router, {homeKey, ScrollToTopEvent::Panel {0, 0}}));
        // A scroll-to-top event aimed at panel 1,0 is not handled by the page in panel 0,0. An
        // event with no panel is handled by it.
        QVERIFY(!RouterHelper::shouldHandleScrollToTop(router, {homeKey, ScrollToTopEvent::Panel {0, 0}},
            ScrollToTopEvent {.panel = ScrollToTopEvent::Panel {1, 0}}));
        QVERIFY(RouterHelper::shouldHandleScrollToTop(router, {homeKey, ScrollToTopEvent::Panel {0, 0}}, {}));
        QVERIFY(RouterHelper::shouldHandleScrollToTop(router, {profileKey, {}}, {}));

        // Opening the profile already on top is not pushed again, while a different user's profile
        // is.
        QVERIFY(!RouterHelper::shouldPushUserProfile(router, "u1", "me"));
        QVERIFY(RouterHelper::shouldPushUserProfile(router, "u2", "me"));
        // After switching to the Account tab the Home pages are no longer visible, even as panels.
        // A push of "me" is refused because that profile is the tab already shown.
        router.tabTapped(Branch::Account);
        QVERIFY(!RouterHelper::isVisible(router, {profileKey, {}}));
        QVERIFY(!RouterHelper::isVisible(router, {homeKey, ScrollToTopEvent::Panel {0, 0}}));
        QVERIFY(!RouterHelper::shouldPushUserProfile(router, "me", "me"));
        QVERIFY(RouterHelper::shouldPushUserProfile(router, "u1", "me"));
    }

    void statusTextTaps()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        RouterLinkHandler handler;
        handler.setRouter(&router);
        // The link handler does not push a profile that is already on top, so the Home stack stays
        // at 2.
        handler.openUserProfile("u1");
        QCOMPARE(router.location(), "/home/userProfile?userId=u1");
        handler.openUserProfile("u1");
        QCOMPARE(stackOf(router, Branch::Home).size(), 2);
        // A web path under /q/ becomes a search result for its text.
        handler.openWebPath("/q/tea");
        QCOMPARE(router.location(), "/search/search_result?q=tea");
        // An address outside the web host opens the in-app browser, with the full address
        // percent-encoded into the url parameter.
        handler.routeUrl(QUrl("https://example.com/a"));
        QCOMPARE(router.location(), "/launchUrl?url=https%3A%2F%2Fexample.com%2Fa");
    }

    // Full screen and the hidden tab bar follow the route a location leads
    // to, never the words in it.
    void presentationFollowsTheRoute_data()
    {
        // segments are path parts on the web host; homeStackSize and tabBarHidden are the expected
        // state after a panel push from depth 0.
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("homeStackSize");
        QTest::addColumn<bool>("tabBarHidden");
        // From the panel at depth 0 of [home, profile, following]: a panel
        // closes the panels right of it; a full-screen page goes on top.
        QTest::newRow("a user named galleryfan")
            << QStringList {"galleryfan"} << "/home/userProfile?userId=galleryfan" << 2 << false;
        QTest::newRow("a user named photo")
            << QStringList {"photo"} << "/home/userProfile?userId=photo" << 2 << false;
        QTest::newRow("a status") << QStringList {"statuses", "s1"} << "/home/context?targetId=s1" << 2
                                  << false;
        // A photo link is full screen, so it goes on top of the three pages and hides the tab bar.
        QTest::newRow("a photo") << QStringList {"photo", "s1"} << "/home/gallery?statusId=s1" << 4 << true;
        // A path no in-app route knows opens the browser and keeps the existing stack of 3.
        QTest::newRow("the browser") << QStringList {"settings"}
                                     << "/launchUrl?url=https%3A%2F%2Ffanfou.com%2Fsettings" << 3 << false;
    }

    void presentationFollowsTheRoute()
    {
        QFETCH(QStringList, segments);
        QFETCH(QString, location);
        QFETCH(int, homeStackSize);
        QFETCH(bool, tabBarHidden);
        RouterFixture fixture;
        // Setting webBase decides which host webPageLocation builds addresses for and which host
        // the router treats as its own.
        fixture.webBase = QUrl("https://fanfou.com");
        MainRouter& router = fixture.build();
        router.push("/home/userProfile?userId=u1");
        router.push("/home/following?userId=u1");
        router.pushPanel(webPageLocation(router.webHost(), segments), {}, 0);
        QCOMPARE(router.location(), location);
        QCOMPARE(stackOf(router, Branch::Home).size(), homeStackSize);
        QCOMPARE(router.isTabBarHidden(), tabBarHidden);
    }

    // With the offline fake's web host, what status text links to opens
    // inside the application.
    void offlineHostLinksOpenInApp_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("location");
        using Role = StatusSpan::Role;
        // Links on the fake's host become in-app routes. A tag href that is only a path, with
        // percent-encoded text and a space, is re-encoded with %20 in the search query.
        QTest::newRow("mention") << int(Role::Mentions) << "http://127.0.0.1:8765/bob"
                                 << "/home/userProfile?userId=bob";
        QTest::newRow("tag") << int(Role::Tag) << "/q/%E8%8C%B6 tea"
                             << "/search/search_result?q=%E8%8C%B6%20tea";
        QTest::newRow("status link") << int(Role::Link) << "http://127.0.0.1:8765/statuses/s9"
                                     << "/home/context?targetId=s9";
        QTest::newRow("photo link") << int(Role::Link) << "http://127.0.0.1:8765/photo/s9"
                                    << "/home/gallery?statusId=s9";
        // The author role takes the user id directly from href, and its space is percent-encoded.
        QTest::newRow("author") << int(Role::UserInfo) << "a b"
                                << "/home/userProfile?userId=a%20b";
        // A link to a host other than webBase opens the in-app browser.
        QTest::newRow("another site") << int(Role::Link) << "https://fanfou.com/bob"
                                      << "/launchUrl?url=https%3A%2F%2Ffanfou.com%2Fbob";
    }

    void offlineHostLinksOpenInApp()
    {
        QFETCH(int, role);
        QFETCH(QString, href);
        QFETCH(QString, location);
        RouterFixture fixture;
        fixture.webBase = QUrl("http://127.0.0.1:8765");
        MainRouter& router = fixture.build();
        RouterLinkHandler handler;
        handler.setRouter(&router);
        StatusTextRenderer renderer;
        renderer.setHandler(&handler);
        StatusSpan span;
        // A single span with the row's role and href is rendered. Its markup must contain the
        // anchor span:0, and activating that anchor routes the link.
        span.role = StatusSpan::Role(role);
        span.text = QStringLiteral("x");
        span.href = href;
        renderer.setSpans(QList {span});
        QVERIFY(renderer.markup().contains(QStringLiteral("span:0")));
        QVERIFY(renderer.activate(QStringLiteral("span:0")));
        QCOMPARE(router.location(), location);
    }

    void branchMatchesAreRecorded()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        router.push("/home/userProfile?userId=u1");
        // Only branches that have been shown have recorded matches, so Home and Mentions are
        // listed in that order.
        router.tabTapped(Branch::Mentions);
        QList<Branch::Index> branches;
        router.branchMatches().forEach(
            [&](Branch::Index branch, const QList<RouteMatch>&) { branches.append(branch); });
        QCOMPARE(branches, (QList {Branch::Home, Branch::Mentions}));
        // Home holds its root and the pushed profile, and its top page key appears among the
        // recorded page keys.
        QCOMPARE(router.branchMatches().matches(Branch::Home).size(), 2);
        QVERIFY(router.branchMatches().pageKeys().contains(
            router.configuration().branches.at(Branch::Home).last().pageKey));
    }
};

// These tests drive only the router and its helpers, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
