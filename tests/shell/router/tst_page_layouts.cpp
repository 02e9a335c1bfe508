/*
 * Checks PageSubtreeKeys, the cache of page objects and their QML items keyed by route page key,
 * together with the layouts that place those items. PhoneRouterLayout slides pages within one
 * stack per branch plus a root stack for cards. TabletPanelContainer lays a branch out as
 * side-by-side panels with an overlay stack above them, and SideBySideLayout is a minimal layout
 * built here. Shown wires a RouterFixture, a QQmlEngine and a cache that follows the router, and
 * phone() and tablet() attach a layout to both. The tests check that items survive layout swaps
 * with their state, that failed or still-incubating pages leave the router unchanged, and how
 * navigation drives animations, panels and PanelScope.
 */
#include "RouterFixture.h"

#include "shell/panels/SlidingPanelStack.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/router/PanelScope.h"
#include "shell/router/PhoneRouterLayout.h"
#include "shell/router/TabletPanelContainer.h"
#include "shell/router/WebPageLocation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavlo;

namespace {

// Listens for TabSelectionEvent while running action, then processes events so queued deliveries
// arrive. The events are returned in order, and listening ends when the subscription goes out of
// scope on return.
QList<TabSelectionEvent> collect(EventStreamService& events, const std::function<void()>& action)
{
    QList<TabSelectionEvent> fired;
    const EventSubscription subscription
        = events.listen<TabSelectionEvent>([&](const TabSelectionEvent& event) { fired.append(event); });
    action();
    QCoreApplication::processEvents();
    return fired;
}

// A null stack gives an empty list, so comparisons still work when a branch has no stack.
QStringList panelIds(const SlidingPanelStack* stack)
{
    QStringList ids;
    for (const PanelEntry& entry : stack ? stack->panels() : QList<PanelEntry> {})
        ids.append(entry.id);
    return ids;
}

// A page made for the test: it keeps a value set on it, as a page keeps its
// scroll position. Like the application's pages it imports the module that
// makes PanelScope known.
constexpr auto kTestPage = R"(import QtQuick
import Tavlo
Item {
    property int scrolledTo: 0
}
)";

// A page that takes the user its object names.
constexpr auto kUserPage = R"(import QtQuick
Item {
    required property string userId
}
)";

// The object of a user's page: the user, and its holder as a child.
class UserPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userId MEMBER m_userId CONSTANT)

public:
    // The child object is named after the user, so tests can find it on the page object or item
    // with findChild.
    explicit UserPageObject(QString userId)
        : m_userId(std::move(userId))
    {
        (new QObject(this))->setObjectName(m_userId);
    }

private:
    QString m_userId;
};

// An object that gives what the user page does not take.
class MismatchedPageObject : public UserPageObject {
    Q_OBJECT
    Q_PROPERTY(int depth MEMBER m_depth CONSTANT)

public:
    // Passes userId as UserPage requires but adds a depth property the page does not declare; the
    // failure detail must name depth.
    MismatchedPageObject()
        : UserPageObject(QStringLiteral("u1"))
    {
    }

private:
    int m_depth = 1;
};

// Incubates only when the test says so, as a window between frames.
class StepIncubation : public QQmlIncubationController {
public:
    // Runs incubation in 1000 ms slices until none is left, so objects queued while earlier ones
    // finish are completed too.
    void finishAll()
    {
        while (incubatingObjectCount() > 0)
            incubateFor(1000);
    }
};

// A second layout made for the test: it stacks every page of the current
// branch side by side, placing the cache's items only.
class SideBySideLayout : public QQuickItem {
public:
    // Takes the current branch's items from the cache, reparents them to this item and places each
    // at 400 × depth, so depth 0 sits at x 0 and depth 1 at 400. It sets no sizes.
    SideBySideLayout(MainRouter& router, PageSubtreeKeys& pages)
    {
        const auto& branch = router.configuration().branches.at(router.currentBranch());
        for (int depth = 0; depth < branch.size(); ++depth) {
            QQuickItem* item = pages.of(branch.at(depth))->item;
            item->setParentItem(this);
            item->setX(400 * depth);
        }
    }
};

// A router for the account "me" with every page made from the test's page,
// and its page cache.
struct Shown {
    // Members are built in declaration order: the engine first, then the fixture and its router,
    // and the cache last because it needs the engine, the catalog and the router.
    explicit Shown(const QUrl& page, bool withAccount = true)
        : fixture(withAccount, page)
        , router(fixture.build())
        , pages(engine, fixture.catalog, [] { return PageContext {}; })
    {
        // From here the cache builds and drops pages as the router's configuration changes.
        pages.follow(router);
    }

    // The phone layout of the router, 400 × 800.
    std::unique_ptr<PhoneRouterLayout> phone()
    {
        auto layout = std::make_unique<PhoneRouterLayout>();
        // Pages fill this size, so the phone tests compare widths and slide offsets against 400
        // and 800.
        layout->setSize({400, 800});
        layout->setPageCache(&pages);
        layout->setRouter(&router);
        return layout;
    }

    // The multi-panel layout of the router, 1280 × 800.
    std::unique_ptr<TabletPanelContainer> tablet()
    {
        auto layout = std::make_unique<TabletPanelContainer>();
        layout->setSize({1280, 800});
        layout->setPageCache(&pages);
        layout->setRouter(&router);
        return layout;
    }

    QQmlEngine engine;
    RouterFixture fixture;
    MainRouter& router;
    PageSubtreeKeys pages;
};

} // namespace

class TestPageLayouts : public QObject {
    Q_OBJECT

private:
    // Holds the QML files written in initTestCase and removes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QUrl m_page;
    QUrl m_userPage;

    // Looks a match up in the cache, building its page if missing, and returns the item the
    // layouts place.
    QQuickItem* itemOf(PageSubtreeKeys& pages, const RouteMatch& match) { return pages.of(match)->item; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Gives an empty URL when the file cannot be opened; the check after both writes catches
        // that.
        const auto write = [this](const char* name, const char* text) {
            QFile file(m_dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return QUrl();
            file.write(text);
            return QUrl::fromLocalFile(file.fileName());
        };
        m_page = write("TestPage.qml", kTestPage);
        m_userPage = write("UserPage.qml", kUserPage);
        QVERIFY(!m_page.isEmpty() && !m_userPage.isEmpty());
    }

    void pagesAreMadeOnceAndDroppedWithTheirKeys()
    {
        RouterFixture fixture(true, m_page);
        int made = 0;
        // Profiles use UserPage built from a counted factory, so the test can tell whether a page
        // is built twice.
        fixture.catalog.registerPage<ProfilePageRequest>(
            m_userPage, [&made](const ProfilePageRequest& request, const PageContext&) {
                ++made;
                return std::make_unique<UserPageObject>(request.userId);
            });
        QQmlEngine engine;
        MainRouter& router = fixture.build();
        PageSubtreeKeys pages(engine, fixture.catalog, [] { return PageContext {}; });
        pages.follow(router);

        router.push("/home/userProfile?userId=u1");
        const RouteMatch profile = *router.configuration().top();
        CachedPage* page = pages.find(profile.pageKey);
        QVERIFY(page && page->item);
        QCOMPARE(page->item->property("userId").toString(), "u1");
        QVERIFY(page->page->findChild<QObject*>("u1"));
        // Asking again for a cached match returns the same entry without calling the factory, so
        // made stays at 1.
        QCOMPARE(pages.of(profile), page);
        QCOMPARE(made, 1);

        QPointer<QQuickItem> item = page->item;
        router.pop();
        // Popping the page drops its key from the cache and destroys its item, which the QPointer
        // shows as null.
        QVERIFY(!pages.find(profile.pageKey));
        QVERIFY(!item);
    }

    // A page a sheet holds outlives the cache with its object, until the
    // sheet lets its item go.
    void aHeldPageKeepsItsObjectWhenTheCacheGoes()
    {
        RouterFixture fixture(true, m_page);
        fixture.catalog.registerPage<ProfilePageRequest>(
            m_userPage, [](const ProfilePageRequest& request, const PageContext&) {
                return std::make_unique<UserPageObject>(request.userId);
            });
        QQmlEngine engine;
        MainRouter& router = fixture.build();
        auto pages
            = std::make_unique<PageSubtreeKeys>(engine, fixture.catalog, [] { return PageContext {}; });
        pages->follow(router);
        // A sheet page is built outside the router's stacks and handed over; reparenting it to
        // sheet stands for a sheet holding it.
        QPointer<QQuickItem> item = router.holdSheetPage("/home/userProfile?userId=u1");
        QVERIFY(item);
        auto sheet = std::make_unique<QQuickItem>();
        item->setParentItem(sheet.get());

        pages.reset();
        QVERIFY(item);
        QVERIFY(item->findChild<QObject*>("u1"));
        sheet.reset();
        // The item goes through deferred deletion once its sheet is gone, so posted DeferredDelete
        // events must run before it is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!item);
    }

    void aPageThatCannotBeBuiltLeavesTheRouterWhereItWas_data()
    {
        // Fault 0 makes the factory throw, 1 return null, 2 return an object lacking userId, and 3
        // return an object with an extra property. Each row's detail is text the failure must
        // contain.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("detail");
        QTest::newRow("its factory throws") << 0 << "no profile today";
        QTest::newRow("its factory makes nothing") << 1 << "ProfilePage made no page object";
        QTest::newRow("its page takes what its object lacks") << 2 << "Required property userId";
        QTest::newRow("its object gives what its page lacks") << 3 << "depth";
    }

    void aPageThatCannotBeBuiltLeavesTheRouterWhereItWas()
    {
        QFETCH(int, fault);
        QFETCH(QString, detail);
        Shown shown(m_page);
        // Faults 2 and 3 need UserPage's required userId property to clash with the object's
        // properties; the others fail before the page matters.
        shown.fixture.catalog.registerPage<ProfilePageRequest>(fault >= 2 ? m_userPage : m_page,
            [fault](const ProfilePageRequest&, const PageContext&) -> std::unique_ptr<QObject> {
                switch (fault) {
                case 0:
                    throw std::runtime_error("no profile today");
                case 1:
                    return nullptr;
                case 2:
                    return std::make_unique<QObject>();
                default:
                    return std::make_unique<MismatchedPageObject>();
                }
            });
        MainRouter& router = shown.router;
        router.push("/home/followers?userId=u1");
        // Snapshot of the configuration, so the failed push can be shown to have left every page
        // key as it was.
        const RouterConfiguration before = router.configuration();
        QSignalSpy changed(&router, &MainRouter::changed);
        QSignalSpy failed(&router, &MainRouter::pageFailed);

        router.push("/home/userProfile?userId=u1");
        QCOMPARE(changed.size(), 0);
        QCOMPARE(router.configuration().pageKeys(), before.pageKeys());
        QCOMPARE(router.location(), "/home/followers?userId=u1");
        QCOMPARE(failed.size(), 1);
        // The first argument of pageFailed carries the Failure; detail holds the cause and message
        // must not be empty.
        const auto failure = failed.first().first().value<Failure>();
        QVERIFY2(failure.detail.contains(detail), qPrintable(failure.detail));
        QVERIFY(!failure.message.isEmpty());
    }

    void aPushIsShownOnceItsPageIsIncubated()
    {
        Shown shown(m_page);
        StepIncubation incubation;
        // With this controller, incubation only advances when finishAll runs, so the pushed page
        // is still pending in the checks below.
        shown.engine.setIncubationController(&incubation);
        MainRouter& router = shown.router;
        const auto layout = shown.phone();
        QSignalSpy changed(&router, &MainRouter::changed);

        router.push("/home/userProfile?userId=u1");
        // Until the page stands, the layouts keep showing where the router was.
        QCOMPARE(router.location(), "/home");
        // The phone's home stack still holds only the root page while the push waits.
        QCOMPARE(layout->branchStack(Branch::Home).pages().size(), 1);
        QVERIFY(incubation.incubatingObjectCount() > 0);
        incubation.finishAll();
        QCOMPARE(router.location(), "/home/userProfile?userId=u1");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(layout->branchStack(Branch::Home).pages().size(), 2);
        QVERIFY(shown.pages.find(router.configuration().top()->pageKey)->item);
    }

    void aNavigationWhilePagesIncubateSupersedesThem()
    {
        Shown shown(m_page);
        StepIncubation incubation;
        shown.engine.setIncubationController(&incubation);
        MainRouter& router = shown.router;
        QSignalSpy changed(&router, &MainRouter::changed);

        router.push("/home/userProfile?userId=u1");
        // The second push supersedes the first before it was shown: home ends at two pages (root
        // and followers) and changed fires once.
        router.push("/home/followers?userId=u2");
        incubation.finishAll();
        QCOMPARE(router.location(), "/home/followers?userId=u2");
        QCOMPARE(router.configuration().branches.at(0).size(), 2);
        QCOMPARE(changed.size(), 1);

        // A pop while a push waits: the push never shows.
        router.push("/home/userProfile?userId=u3");
        // The pop answers true at once; once incubation finishes, the waiting push is discarded
        // and only the pop counts as a change.
        QVERIFY(router.pop());
        incubation.finishAll();
        QCOMPARE(router.location(), "/home");
        QCOMPARE(changed.size(), 2);
    }

    void aPageKeepsItsItemAcrossLayouts()
    {
        Shown shown(m_page);
        MainRouter& router = shown.router;
        PageSubtreeKeys& pages = shown.pages;
        router.push("/home/userProfile?userId=u1");
        const RouteMatch home = router.configuration().branches.at(0).first();
        const RouteMatch profile = *router.configuration().top();

        auto phone = shown.phone();
        phone->branchStack(Branch::Home).transition().setCurrentTime(1000);
        QQuickItem* profileItem = itemOf(pages, profile);
        QCOMPARE(profileItem->parentItem(), &phone->branchStack(Branch::Home));
        // A value standing for page state such as scroll position, which must survive the layout
        // swap.
        profileItem->setProperty("scrolledTo", 240);

        phone.reset();
        SideBySideLayout panels(router, pages);
        QCOMPARE(itemOf(pages, profile), profileItem);
        QCOMPARE(profileItem->parentItem(), &panels);
        QCOMPARE(profileItem->property("scrolledTo").toInt(), 240);
        // Depth 0 sits at x 0 and depth 1 at 400, as SideBySideLayout places them.
        QCOMPARE(itemOf(pages, home)->x(), 0);
        QCOMPARE(profileItem->x(), 400);
    }

    void phoneLayoutAnimatesBetweenStacks()
    {
        Shown shown(m_page);
        MainRouter& router = shown.router;
        PageSubtreeKeys& pages = shown.pages;
        const auto layout = shown.phone();
        PhoneRouterLayout& phone = *layout;
        RouteStackItem& home = phone.branchStack(Branch::Home);
        QQuickItem* root = itemOf(pages, router.configuration().branches.at(0).first());
        QVERIFY(root->isVisible());
        // The root page is sized to the phone layout's 400 × 800.
        QCOMPARE(root->size(), QSizeF(400, 800));

        // A push slides the page in from the right over the root.
        router.push("/home/userProfile?userId=u1");
        QQuickItem* first = itemOf(pages, *router.configuration().top());
        QCOMPARE(home.transition().state(), QAbstractAnimation::Running);
        // The pushed page starts one layout width to the right and slides to x 0; the root is
        // hidden only after the transition ends.
        QCOMPARE(first->x(), 400);
        QVERIFY(root->isVisible());
        home.transition().setCurrentTime(home.transition().totalDuration());
        QCOMPARE(first->x(), 0);
        QVERIFY(!root->isVisible());

        router.push("/home/followers?userId=u1");
        home.transition().setCurrentTime(home.transition().totalDuration());
        QQuickItem* second = itemOf(pages, *router.configuration().top());

        // A page removed from the middle just goes; the top stays put.
        RouterConfiguration cut = router.configuration();
        // Drops the first profile from the middle of home; restoring this configuration leaves the
        // top in place with no animation.
        cut.branches[0].removeAt(1);
        router.restore(cut);
        QCOMPARE(home.transition().state(), QAbstractAnimation::Stopped);
        // Root and the followers page remain.
        QCOMPARE(home.pages().size(), 2);
        QVERIFY(second->isVisible());

        // A pop slides the top out and shows the page under it.
        QPointer<QQuickItem> leaving = second;
        router.pop();
        QVERIFY(root->isVisible());
        // The leaving page starts where it was and is deleted once the transition ends and
        // deferred deletes run.
        QCOMPARE(leaving->x(), 0);
        home.transition().setCurrentTime(home.transition().totalDuration());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!leaving);

        // Pages of other branches are kept while their branch is hidden.
        router.push("/mentions/userProfile?userId=u2");
        QVERIFY(!home.isVisible());
        QVERIFY(phone.branchStack(Branch::Mentions).isVisible());
        router.tabTapped(Branch::Home);
        QVERIFY(home.isVisible());
        QCOMPARE(phone.branchStack(Branch::Mentions).pages().size(), 2);
    }

    // Without an account nothing inside the shell shows, so its body and
    // tab bar need not be made; once a route inside it showed, they stay.
    void theShellIsNeededFromItsFirstRouteOn()
    {
        // Without an account the router starts at /accounts and a new phone layout reports no need
        // for the shell.
        Shown newcomer(m_page, false);
        QCOMPARE(newcomer.router.location(), QStringLiteral("/accounts"));
        QVERIFY(!newcomer.phone()->isShellNeeded());

        Shown signedIn(m_page);
        const auto layout = signedIn.phone();
        QSignalSpy needed(layout.get(), &PhoneRouterLayout::shellNeededChanged);
        QVERIFY(layout->isShellNeeded());
        // Going to /accounts after the shell has shown keeps it needed, and shellNeededChanged
        // never fires.
        signedIn.router.go("/accounts");
        QCOMPARE(signedIn.router.location(), QStringLiteral("/accounts"));
        QVERIFY(layout->isShellNeeded());
        QCOMPARE(needed.count(), 0);
    }

    void cardsRiseOverTheShell()
    {
        Shown shown(m_page);
        MainRouter& router = shown.router;
        PageSubtreeKeys& pages = shown.pages;
        const auto layout = shown.phone();
        PhoneRouterLayout& phone = *layout;
        QQuickItem tabBar;
        tabBar.setHeight(60);
        phone.setTabBar(&tabBar);
        // The tab bar is placed at the bottom: 800 - 60 = 740.
        QCOMPARE(tabBar.y(), 740);

        router.push("/compose/new");
        RouteStackItem& root = phone.rootStack();
        QQuickItem* card = itemOf(pages, *router.configuration().top());
        // Compose is a card on the root stack; it starts below the screen at y 800 and rises to y
        // 0.
        QCOMPARE(card->y(), 800);
        root.transition().setCurrentTime(root.transition().totalDuration());
        QCOMPARE(card->y(), 0);
        // The shell stays seen under the card.
        QVERIFY(root.pages().first().item->isVisible());

        // Makes the next pop move the card upwards, so halfway through it sits above the top (y <
        // 0) instead of dropping back down.
        router.setNextPopUpwards();
        QPointer<QQuickItem> leaving = card;
        router.pop();
        // The card survives the pop until its transition ends and deferred deletes run.
        QVERIFY(leaving);
        root.transition().setCurrentTime(root.transition().totalDuration() / 2);
        QVERIFY(card->y() < 0);
        root.transition().setCurrentTime(root.transition().totalDuration());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!leaving);
    }

    void panelsAreBuiltFromTheBranchWithFullScreenPagesOverThem()
    {
        Shown shown(m_page);
        MainRouter& router = shown.router;
        const auto tablet = shown.tablet();
        router.push("/home/userProfile?userId=u1");
        router.push("/home/followers?userId=u1");
        const QList<RouteMatch> branch = router.configuration().branches.at(Branch::Home);
        SlidingPanelStack* stack = tablet->stackOf(Branch::Home);
        // Three panels: the home root, the profile and the followers page.
        QCOMPARE(stack->count(), 3);
        QCOMPARE(tablet->currentStack(), stack);
        for (int depth = 0; depth < 3; ++depth) {
            QQuickItem* item = itemOf(shown.pages, branch.at(depth));
            QCOMPARE(item->parentItem(), stack->pageOf(branch.at(depth).pageKey));
            // Each item carries its panel depth and branch through PanelScope, and each panel is
            // 480 wide.
            QCOMPARE(PanelScope::maybeInfoOf(item), (PanelScope::Info {depth, Branch::Home}));
            QCOMPARE(item->width(), 480);
        }

        // The gallery covers the panels; it is not one of them.
        router.pushPanel("/home/gallery?statusId=s1", {}, 2);
        QCOMPARE(stack->count(), 3);
        QCOMPARE(tablet->overlayStack().pages().size(), 1);
        QCOMPARE(tablet->overlayStack().pages().first().item.data(),
            itemOf(shown.pages, *router.configuration().top()));
        QVERIFY(tablet->back());
        QVERIFY(tablet->overlayStack().pages().isEmpty());
        QCOMPARE(stack->count(), 3);

        // A link from the root panel replaces the panels right of it, which slide out.
        QTRY_VERIFY(!stack->isMoving());
        // Pushing from depth 0 replaces everything right of the root with the new page, leaving 2
        // panels while the old followers panel slides out.
        router.pushPanel("/home/userProfile?userId=u9", {}, 0);
        QCOMPARE(stack->count(), 2);
        QCOMPARE(router.location(), "/home/userProfile?userId=u9");
        QVERIFY(stack->isExiting(branch.at(2).pageKey));
    }

    void backClosesPanelsDownToTheRoot()
    {
        Shown shown(m_page);
        MainRouter& router = shown.router;
        const auto tablet = shown.tablet();
        // At the root, back does nothing and reports false.
        QVERIFY(!tablet->back());
        QCOMPARE(router.location(), "/home");
        router.push("/home/userProfile?userId=u1");
        router.push("/home/followers?userId=u1");
        // Ctrl+Shift+Tab and Ctrl+Tab move the top panel; only the last one is the router's.
        SlidingPanelStack* stack = tablet->stackOf(Branch::Home);
        // Moving the active panel left from the last panel gives index 1; two moves right stop at
        // the last index, 2.
        tablet->moveActivePanel(-1);
        QCOMPARE(stack->topIndex(), 1);
        tablet->moveActivePanel(1);
        tablet->moveActivePanel(1);
        QCOMPARE(stack->topIndex(), 2);
        // Each back pops the last panel and moves the router with it, until only the root is left
        // and back reports false.
        QVERIFY(tablet->back());
        QCOMPARE(router.location(), "/home/userProfile?userId=u1");
        QVERIFY(tablet->back());
        QCOMPARE(tablet->stackOf(Branch::Home)->count(), 1);
        QVERIFY(!tablet->back());
    }

    void eachBranchKeepsItsPanels()
    {
        Shown shown(m_page);
        MainRouter& router = shown.router;
        const auto tablet = shown.tablet();
        router.push("/home/userProfile?userId=u1");
        const QStringList home = panelIds(tablet->stackOf(Branch::Home));

        // Selecting a branch switches the router's branch too; the hidden home stack keeps its
        // panels.
        tablet->selectBranch(Branch::Mentions);
        QCOMPARE(router.currentBranch(), Branch::Mentions);
        QVERIFY(!tablet->stackOf(Branch::Home)->isVisible());
        QVERIFY(tablet->stackOf(Branch::Mentions)->isVisible());
        QCOMPARE(panelIds(tablet->stackOf(Branch::Home)), home);

        // The tab of the branch shown: back to its first page, and it was not at its root.
        const auto fired = collect(router.events(), [&] {
            tablet->selectBranch(Branch::Home);
            tablet->selectBranch(Branch::Home);
            tablet->selectBranch(Branch::Home);
        });
        QCOMPARE(panelIds(tablet->stackOf(Branch::Home)), home.mid(0, 1));
        QCOMPARE(fired.size(), 3);
        QCOMPARE(fired.at(0).previousIndex, int(Branch::Mentions));
        QCOMPARE(fired.at(0).wasAtRoot, false);
        QCOMPARE(fired.at(1).wasAtRoot, false);
        QCOMPARE(fired.at(2).wasAtRoot, true);
        // Links that switch tabs go through the panels' branch switch.
        router.showTab(Branch::PrivateMessages);
        QCOMPARE(router.currentBranch(), Branch::PrivateMessages);
        QVERIFY(tablet->stackOf(Branch::PrivateMessages)->isVisible());
    }

    void branchesVisitedInThePhoneLayoutComeBackAsPanels()
    {
        Shown shown(m_page);
        MainRouter& router = shown.router;
        auto phone = shown.phone();
        router.push("/home/userProfile?userId=u1");
        router.tabTapped(Branch::Mentions);
        router.push("/mentions/followers?userId=u2");
        const RouteMatch profile = router.configuration().branches.at(Branch::Home).at(1);
        QQuickItem* profileItem = itemOf(shown.pages, profile);
        profileItem->setProperty("scrolledTo", 240);

        // The window widens.
        phone.reset();
        auto tablet = shown.tablet();
        QCOMPARE(tablet->panelsOf(Branch::Home).size(), 2);
        QCOMPARE(tablet->panelsOf(Branch::Mentions).size(), 2);
        QVERIFY(tablet->stackOf(Branch::Mentions)->isVisible());
        tablet->selectBranch(Branch::Home);
        QCOMPARE(profileItem->parentItem(), tablet->stackOf(Branch::Home)->pageOf(profile.pageKey));

        // And narrows again: the same page, where it was.
        tablet.reset();
        phone = shown.phone();
        QCOMPARE(itemOf(shown.pages, profile), profileItem);
        QCOMPARE(profileItem->parentItem(), &phone->branchStack(Branch::Home));
        QCOMPARE(profileItem->property("scrolledTo").toInt(), 240);
        QCOMPARE(profileItem->size(), QSizeF(400, 800));
    }

    void panelScopeReachesTheItemsInsideAPanel()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The panel item sets PanelScope's depth and branch; the page nested two levels inside
        // reads depth 1 through the attached property, while the outside item sets nothing.
        component.setData(R"(import QtQuick
import Tavlo
Item {
    Item { objectName: "outside" }
    Item {
        objectName: "panel"
        PanelScope.depth: 1
        PanelScope.branch: 3
        Item { Item { objectName: "page"; property int seenDepth: PanelScope.depth } }
    }
})",
            QUrl());
        // create returns null on failure, and errorString explains why.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* page = root->findChild<QQuickItem*>("page");
        auto* outside = root->findChild<QQuickItem*>("outside");
        QCOMPARE(PanelScope::maybeInfoOf(page), (PanelScope::Info {1, 3}));
        QCOMPARE(PanelScope::maybeDepthOf(outside), std::nullopt);
        QCOMPARE(page->property("seenDepth").toInt(), 1);

        RouterFixture fixture(true, m_page);
        MainRouter& router = fixture.build();
        router.push("/home/userProfile?userId=u1");
        router.push("/home/userProfile?userId=u2");
        router.push("/home/userProfile?userId=u3");
        // The link comes from a page in depth 1, so it replaces everything right of that panel:
        // root, u1, someone. From outside any panel it is pushed on top, making 4.
        router.pushPanelFrom(page, webPageLocation(router.webHost(), {"someone"}));
        QCOMPARE(router.configuration().branches.at(0).size(), 3);
        router.pushPanelFrom(outside, webPageLocation(router.webHost(), {"someone"}));
        QCOMPARE(router.configuration().branches.at(0).size(), 4);
    }
};

// Starts a GUI application rather than a core one, as these tests make QML and Quick items.
QTEST_MAIN(TestPageLayouts)
#include "tst_page_layouts.moc"
