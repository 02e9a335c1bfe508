#include "RequestText.h"
#include "RouterFixture.h"

#include "core/l10n/AppTexts.h"
#include "core/util/DroppedMedia.h"
#include "data/boxes/Draft.h"
#include "shell/router/RouterHelper.h"
#include "shell/router/RouterLinkHandler.h"
#include "shell/router/TabSpec.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

Status status(const char* id)
{
    return Status::fromJson(QJsonObject {{"id", id}, {"rawid", 1},
        {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}}});
}

QStringList stackOf(const MainRouter& router, int branch)
{
    QStringList locations;
    for (const RouteMatch& match : router.configuration().branches.at(branch))
        locations.append(match.location);
    return locations;
}

QList<TabSelectionEvent> collect(EventStreamService& events, const std::function<void()>& action)
{
    QList<TabSelectionEvent> fired;
    const EventSubscription subscription
        = events.listen<TabSelectionEvent>([&](const TabSelectionEvent& event) { fired.append(event); });
    action();
    QCoreApplication::processEvents();
    return fired;
}

} // namespace

class TestRouter : public QObject {
    Q_OBJECT
private slots:
    void startLocations_data()
    {
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<bool>("builtOnce");
        QTest::addColumn<QString>("platformLocation");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("builtOnceAfter");
        QTest::newRow("not initialized") << false << true << false << ""
                                         << "" << false;
        QTest::newRow("no account") << true << false << false << ""
                                    << "/accounts" << true;
        QTest::newRow("an account") << true << true << false << ""
                                    << "/home" << true;
        QTest::newRow("the platform's location first")
            << true << true << false << "/home/userProfile?userId=u1"
            << "/home/userProfile?userId=u1" << true;
        QTest::newRow("the platform's root") << true << true << false << "/"
                                             << "/home" << true;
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
        QCOMPARE(router.currentTabPath(), "/home");
    }

    void startsAtItsLocationBeforeItsPageExists()
    {
        RouterFixture fixture;
        fixture.catalog = PageCatalog();
        MainRouter& router = fixture.build();
        QCOMPARE(router.location(), "/home");
    }

    void aPageNotBuiltYetIsRefusedWithAFailure()
    {
        RouterFixture fixture;
        PageCatalog partial;
        RouterFixture::registerPlainPage<TimelinePageRequest>(partial, QUrl("qrc:/none.qml"));
        fixture.catalog = partial;
        MainRouter& router = fixture.build();
        QSignalSpy changed(&router, &MainRouter::changed);
        QSignalSpy failed(&router, &MainRouter::pageFailed);

        router.push("/home/userProfile?userId=u1");
        router.push("/fanfou.com/album/u1");
        QCOMPARE(router.location(), "/home");
        QCOMPARE(changed.size(), 0);
        QCOMPARE(failed.size(), 2);
        const auto failure = failed.first().first().value<Failure>();
        QCOMPARE(failure.message, AppTexts::pageNotBuiltYet());
        QVERIFY(failure.detail.contains("ProfilePage"));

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
        router.push(location);
        router.go(location);
        QCOMPARE(router.location(), "/home");
    }

    void pushesAndPopsKeepEachBranch()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        router.push("/home/userProfile?userId=u1");
        router.push("/home/userProfile?userId=u1");
        const QList<RouteMatch>& home = router.configuration().branches.at(0);
        QCOMPARE(home.size(), 3);
        QVERIFY(home.at(1).pageKey != home.at(2).pageKey);

        router.push("/search/search_result?q=tea");
        QCOMPARE(router.currentTabIndex(), 3);
        QCOMPARE(stackOf(router, 3), (QStringList {"/search", "/search/search_result?q=tea"}));
        QCOMPARE(stackOf(router, 0).size(), 3);

        router.push("/compose/new");
        QCOMPARE(router.location(), "/compose/new");
        QVERIFY(router.pop());
        QCOMPARE(router.location(), "/search/search_result?q=tea");
        QVERIFY(router.pop());
        QVERIFY(!router.pop());
        QCOMPARE(router.location(), "/search");
    }

    void goingReplacesOnlyItsBranch()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        router.push("/mentions/userProfile?userId=u1");
        router.go("/home/context?targetId=s1");
        QCOMPARE(stackOf(router, 0), (QStringList {"/home", "/home/context?targetId=s1"}));
        QCOMPARE(stackOf(router, 1), (QStringList {"/mentions", "/mentions/userProfile?userId=u1"}));
        const QString rootKey = router.configuration().branches.at(0).first().pageKey;
        router.go("/home");
        QCOMPARE(router.configuration().branches.at(0).first().pageKey, rootKey);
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
        QCOMPARE(router.currentTabIndex(), 1);

        // Another tab: its stack is kept.
        auto fired = collect(fixture.events, [&] { router.tabTapped(0); });
        QCOMPARE(router.location(), "/home/userProfile?userId=u1");
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.first().index, 0);
        QCOMPARE(fired.first().previousIndex, 1);
        QVERIFY(!fired.first().wasAtRoot);

        // The current tab: back to its root.
        fired = collect(fixture.events, [&] { router.tabTapped(0); });
        QCOMPARE(router.location(), "/home");
        QCOMPARE(fired.first().previousIndex, 0);
        QVERIFY(fired.first().isReselection());
        QVERIFY(!fired.first().wasAtRoot);

        // A tab never shown starts at its root.
        fired = collect(fixture.events, [&] { router.tabTapped(4); });
        QCOMPARE(router.location(), "/account");
        QVERIFY(fired.first().wasAtRoot);
        QCOMPARE(router.currentTabPath(), "/account");

        fired = collect(fixture.events, [&] { router.tabReselected(1); });
        QCOMPARE(stackOf(router, 1), QStringList {"/mentions"});
        QCOMPARE(fired.first().index, 1);
        QCOMPARE(fired.first().previousIndex, 1);
        QVERIFY(!fired.first().wasAtRoot);
        fired = collect(fixture.events, [&] { router.tabReselected(1); });
        QVERIFY(fired.first().wasAtRoot);
    }

    void tabBarSlots()
    {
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
            (QList {0, 1, 3, 4, 5}));
    }

    void tabBarHidesOverGalleryAndConversation()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        QVERIFY(!router.isTabBarHidden());
        router.push("/home/gallery?statusId=s1");
        QVERIFY(router.isTabBarHidden());
        router.pop();
        router.push("/privatemsg/conversation?userId=u2");
        QVERIFY(router.isTabBarHidden());
        router.tabTapped(0);
        QVERIFY(!router.isTabBarHidden());
    }

    void composeTypes_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("extra");
        QTest::addColumn<bool>("settingFullText");
        QTest::addColumn<QString>("spec");
        Draft draft;
        draft.uuid = "d1";
        draft.fullRepostText = true;
        const QList<DroppedMedia> media {{.path = "/tmp/a.jpg", .kind = DroppedMedia::Kind::Image}};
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
        QTest::newRow("reply without its status")
            << "/compose/reply?text=hi" << QVariant() << false << page("new", "hi", false);
        QTest::newRow("repost with a draft")
            << "/compose/repost" << QVariant::fromValue(draft) << false << page("new", "", false);
        QTest::newRow("draft with a text")
            << "/compose/draft" << QVariant("d1") << false << page("new", "", false);
        QTest::newRow("media without a list")
            << "/compose/media?text=a" << QVariant() << false << page("new", "a", false);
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
        QCOMPARE(router.location(), location);
        QCOMPARE(requestText(router.configuration().top()->request), spec);
    }

    void composeFromTheSystem_data()
    {
        QTest::addColumn<bool>("withAccount");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("pending");
        QTest::newRow("cold start with an account") << true << false << ""
                                                    << "/home"
                                                    << "/compose/new";
        QTest::newRow("cold start without an account") << false << false << ""
                                                       << "/accounts"
                                                       << "";
        QTest::newRow("running") << true << true << "/home/userProfile?userId=u1"
                                 << "/compose/new"
                                 << "";
        QTest::newRow("card already open") << true << true << "/compose/reply"
                                           << "/compose/reply"
                                           << "";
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
        const int depth = router.configuration().entries.size();
        router.composeFromSystem();
        QCOMPARE(router.location(), after);
        QCOMPARE(fixture.shared.pendingLocation.value_or(QString()), pending);
        if (before.startsWith(u"/compose")) {
            router.composeFromSystem();
            QCOMPARE(router.configuration().entries.size(), depth);
        }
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
        QCOMPARE(stackOf(router, 0), (QStringList {"/home", "/home/userProfile?userId=u9"}));

        // A gallery opens over everything; a status from it replaces it.
        router.pushPanel("/home/gallery?statusId=s1", {}, 1);
        QCOMPARE(stackOf(router, 0).size(), 3);
        router.pushPanel("/fanfou.com/statuses/s1", {}, 1);
        QCOMPARE(stackOf(router, 0),
            (QStringList {"/home", "/home/userProfile?userId=u9", "/home/context?targetId=s1"}));

        // The phone layout: a plain push.
        router.pushPanel("/fanfou.com/someone");
        QCOMPARE(stackOf(router, 0).size(), 4);

        // A compose card goes on top in both layouts.
        router.pushPanel("/compose/new", {}, 0);
        QCOMPARE(router.location(), "/compose/new");
        QCOMPARE(stackOf(router, 0).size(), 4);
    }

    void visibilityAndProfiles()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        const QString homeKey = router.configuration().branches.at(0).first().pageKey;
        QVERIFY(RouterHelper::isVisible(router, {homeKey, {}}));
        router.push("/home/userProfile?userId=u1");
        const QString profileKey = router.configuration().top()->pageKey;
        QVERIFY(!RouterHelper::isVisible(router, {homeKey, {}}));
        QVERIFY(RouterHelper::isVisible(router, {profileKey, {}}));
        // As panels, both are shown side by side.
        QVERIFY(RouterHelper::isVisible(router, {homeKey, ScrollToTopEvent::Panel {0, 0}}));
        QVERIFY(!RouterHelper::shouldHandleScrollToTop(router, {homeKey, ScrollToTopEvent::Panel {0, 0}},
            ScrollToTopEvent {.panel = ScrollToTopEvent::Panel {1, 0}}));
        QVERIFY(RouterHelper::shouldHandleScrollToTop(router, {homeKey, ScrollToTopEvent::Panel {0, 0}}, {}));
        QVERIFY(RouterHelper::shouldHandleScrollToTop(router, {profileKey, {}}, {}));

        QVERIFY(!RouterHelper::shouldPushUserProfile(router, "u1", "me"));
        QVERIFY(RouterHelper::shouldPushUserProfile(router, "u2", "me"));
        router.tabTapped(4);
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
        handler.openUserProfile("u1");
        QCOMPARE(router.location(), "/home/userProfile?userId=u1");
        handler.openUserProfile("u1");
        QCOMPARE(stackOf(router, 0).size(), 2);
        handler.pushPath("/fanfou.com/q/tea");
        QCOMPARE(router.location(), "/search/search_result?q=tea");
        handler.routeUrl(QUrl("https://example.com/a"));
        QCOMPARE(router.location(), "/launchUrl?url=https%3A%2F%2Fexample.com%2Fa");
    }

    void branchMatchesAreRecorded()
    {
        RouterFixture fixture;
        MainRouter& router = fixture.build();
        router.push("/home/userProfile?userId=u1");
        router.tabTapped(1);
        QList<int> branches;
        router.branchMatches().forEach(
            [&](int branch, const QList<RouteMatch>&) { branches.append(branch); });
        QCOMPARE(branches, (QList {0, 1}));
        QCOMPARE(router.branchMatches().matches(0).size(), 2);
        QVERIFY(
            router.branchMatches().pageKeys().contains(router.configuration().branches.at(0).last().pageKey));
    }
};

QTEST_GUILESS_MAIN(TestRouter)
#include "tst_router.moc"
