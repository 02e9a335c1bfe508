/*
 * Drives TavloApp, the application root, over real AppServices in a throwaway home, checking which
 * tree and location it starts at and how its QML root behaves at phone and tablet widths. init
 * gives each test a fresh QTemporaryDir and page catalog. start() stores accounts in the secret
 * store, selects one in the preferences, builds a QML engine and the TavloApp, and waits until the
 * account holder yields a tree. rootItem() makes the root QML bound to that app and waits for its
 * scaffold. cleanup() destroys app, engine and services in that order and flushes pending
 * deletions, so no object outlives the services it uses.
 */
#include "common/HostChannel.h"
#include "core/l10n/AppTexts.h"
#include "data/store/Preferences.h"
#include "data/store/SecretItems.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/favorite/FavoriteCubit.h"
#include "logic/filter/FilterCubit.h"
#include "screens/timeline/TimelinePageObject.h"
#include "shell/panels/SlidingPanelStack.h"
#include "shell/root/TavloApp.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageCatalog.h"
#include "shell/router/PanelScope.h"
#include "shell/router/PhoneRouterLayout.h"
#include "shell/router/TabSpec.h"
#include "shell/router/TabletPanelContainer.h"
#include "shell/startup/AppServices.h"
#include "shell/startup/QmlEngineSetup.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"
#include "tests/shell/ui/ToastTitles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

using namespace tavlo;

namespace {

// The profile id is the unique id without its first character, so "~a" gets profile id "a". The
// credentials are derived from the unique id; startWithTheFakesAccount replaces them with the ones
// the fake service accepts.
UserAccount accountNamed(const QString& uniqueId)
{
    UserAccount account;
    account.uniqueId = uniqueId;
    account.profile.id = uniqueId.mid(1);
    account.profile.uniqueId = uniqueId;
    account.credentials = Credentials {uniqueId + "-token", uniqueId + "-secret"};
    return account;
}

// Depth-first, parent before children: returns the first PhoneRouterLayout found in the item tree,
// or null.
PhoneRouterLayout* layoutIn(QQuickItem* item)
{
    if (auto* layout = qobject_cast<PhoneRouterLayout*>(item))
        return layout;
    for (QQuickItem* child : item->childItems()) {
        if (PhoneRouterLayout* layout = layoutIn(child))
            return layout;
    }
    return nullptr;
}

// The scaffold is a QML type with no C++ class to cast to, and a QML type's class name carries a
// generated suffix, so only the prefix is compared.
QQuickItem* scaffoldIn(QQuickItem* item)
{
    if (QByteArray(item->metaObject()->className()).startsWith("MainScaffold"))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* scaffold = scaffoldIn(child))
            return scaffold;
    }
    return nullptr;
}

// The same depth-first search as layoutIn, for any item class Layout that qobject_cast can reach.
template<class Layout> Layout* findIn(QQuickItem* item)
{
    if (auto* layout = qobject_cast<Layout*>(item))
        return layout;
    for (QQuickItem* child : item->childItems()) {
        if (Layout* layout = findIn<Layout>(child))
            return layout;
    }
    return nullptr;
}

// A page of the home timeline: statuses with raw ids from first down.
fake::FakeAnswer homeStatuses(int first, int count)
{
    QJsonArray statuses;
    // Counts down from first, so first = 100 and count = 40 give statuses s100 down to s61, all by
    // the user "~a".
    for (int id = first; id > first - count; --id) {
        statuses.append(QJsonObject {{"id", QStringLiteral("s%1").arg(id)}, {"rawid", id},
            {"text", QStringLiteral("status %1").arg(id)}, {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
            {"user", QJsonObject {{"id", "a"}, {"unique_id", "~a"}, {"screen_name", "A"}}}});
    }
    return fake::FakeAnswer::json(200, QJsonDocument(statuses));
}

void dropDeletedObjects()
{
    // Runs the pending deleteLater calls now, without an event loop, so QPointer checks and
    // teardown see those objects gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The root over the real services in a private home, with the accounts
// stored in the session's secret store before the account holder reads them.
class TestTavloApp : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> m_home;
    // Members are destroyed in reverse declaration order, so m_app goes before m_engine,
    // m_services and this messenger, and each goes before what it was built over.
    HostMessenger m_messenger;
    std::unique_ptr<AppServices> m_services;
    // Optional so that init can replace the catalog for each test; TavloApp takes it by reference,
    // so it must outlive m_app.
    std::optional<PageCatalog> m_pages;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<TavloApp> m_app;

    // Starts the root with these accounts stored and the one selected, and
    // lets the account holder read them.
    void start(const QList<UserAccount>& accounts, const QString& selectedId)
    {
        // Each start builds new services, so the stored accounts and the selection below belong to
        // this test alone.
        m_services = std::make_unique<AppServices>(m_messenger);
        // awaitTask blocks until each task finishes. The list is read, then overwritten with the
        // given accounts, so it is stored before the account holder's init reads it.
        awaitTask(m_services->secretItems().getAccountList());
        awaitTask(m_services->secretItems().saveAccountList(accounts));
        // The selection lives in the preferences, not in the secret store; an empty id selects
        // nothing.
        m_services->preferences().setSelectedAccountId(selectedId);
        m_engine = std::make_unique<QQmlEngine>();
        // The engine must be set up with the services before TavloApp is built over it.
        setUpQmlEngine(*m_engine, *m_services);
        m_app = std::make_unique<TavloApp>(*m_services, *m_pages, *m_engine, QDBusConnection::sessionBus());
        // The app is not initialized until the account holder has read its accounts in the next
        // step.
        QVERIFY(!m_app->initialized());
        awaitTask(m_services->accounts().init());
        // The selected account's tree waits for its state storage to be read.
        QTRY_VERIFY(m_app->tree());
    }

    // The account the fake service knows, stored and selected.
    void startWithTheFakesAccount()
    {
        UserAccount account = accountNamed("~a");
        // Only these credentials are accepted by the fake service.
        account.credentials = Credentials {"test-access-token", "test-access-secret"};
        start({account}, "~a");
    }

    // The root is sized to the window by hand, because parenting an item to the content item does
    // not resize it.
    static void showIn(QQuickWindow& window, QQuickItem& root, QSize size)
    {
        window.resize(size);
        root.setParentItem(window.contentItem());
        root.setSize(size);
        window.show();
    }

    // The root's QML, as the window shows it.
    // The root, once it shows the current tree's scaffold: the ring turns
    // while the scaffold is made over several frames.
    std::unique_ptr<QQuickItem> rootItem()
    {
        // The app property is set at creation, so the root's bindings see the app from their first
        // evaluation.
        QQmlComponent component(m_engine.get(), QUrl("qrc:/qt/qml/Tavlo/shell/startup/TavloRoot.qml"));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"app", QVariant::fromValue(m_app.get())}}));
        if (!object)
            qWarning() << component.errorString();
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(object.release()));
        // qWaitFor gives up after its default timeout. The root is still returned without a
        // scaffold, so the caller's QVERIFY checks only that it was created.
        if (root && !QTest::qWaitFor([&root] { return scaffoldIn(root.get()) != nullptr; }))
            qWarning() << "The root showed no scaffold";
        return root;
    }

private slots:
    void init()
    {
        // emplace removes the previous test's directory before it makes a new one.
        m_home.emplace();
        m_pages.emplace();
        // Anything stored under the standard data, config and cache locations lands in this test's
        // directory, not the user's.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, m_home->path().toUtf8());
    }

    void cleanup()
    {
        // The app goes before the engine that made its QML, and both go before the services they
        // point to.
        m_app.reset();
        m_engine.reset();
        m_services.reset();
        dropDeletedObjects();
        // Unset after every test, whichever test set it, so the next test does not inherit an API
        // base URL.
        qunsetenv("TAVLO_API_BASE_URL");
    }

    // With no accounts the tree opens on the accounts page and has no friendship holder.
    void startsAtTheAccountsWithoutAnAccount()
    {
        start({}, {});
        QVERIFY(m_app->initialized());
        QCOMPARE(m_app->tree()->router()->location(), "/accounts");
        QVERIFY(!m_app->tree()->friendship());
    }

    void startsAtHomeWithAnAccount()
    {
        start({accountNamed("~a")}, "~a");
        QCOMPARE(m_app->tree()->router()->location(), "/home");
        // With a selected account the home tree gets a friendship holder.
        QVERIFY(m_app->tree()->friendship());
    }

    void pagesGetTheSharedHolders()
    {
        // Every property of the probe is required, so creating it fails unless the page context
        // sets each shared holder. A missing holder leaves page->item null below.
        QFile probe(m_home->filePath("Probe.qml"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        probe.write(
            "import QtQuick\nItem { required property QtObject router; required property string pageKey;"
            " required property QtObject timeline; required property string titleId;"
            " required property int tabIndex; required property bool pullToRefresh;"
            " required property QtObject activity; required property QtObject filters;"
            " required property QtObject favorites; required property QtObject sounds }\n");
        probe.close();
        // Only the timeline request is registered, with the probe as its component, so the home
        // page is built from the probe.
        m_pages->registerPage<TimelinePageRequest>(QUrl::fromLocalFile(probe.fileName()),
            [](const TimelinePageRequest& request, const PageContext& context) {
                return std::make_unique<TimelinePageObject>(request, context);
            });
        start({accountNamed("~a")}, "~a");

        // resolve returns the chain of matches from the branch root down; the first match with a
        // page builder is home.
        const auto chain = m_app->tree()->router()->resolve("/home");
        QVERIFY(chain);
        const auto home = std::find_if(
            chain->cbegin(), chain->cend(), [](const RouteMatch& match) { return match.route->page; });
        QVERIFY(home != chain->cend());
        RouteMatch match = *home;
        // Builds the request from the route, as the router does before it asks the cache for the
        // page.
        match.request = match.route->page(match);
        QVERIFY(std::holds_alternative<TimelinePageRequest>(match.request));
        // of builds the page from the match, or returns the cached one.
        CachedPage* page = m_app->tree()->pageCache()->of(match);
        QVERIFY(page && page->item);
        QVERIFY(m_app->tree()->favorites());
        // Each holder must be the very object the app or its tree owns, not a copy.
        QCOMPARE(page->item->property("activity").value<QObject*>(), &m_app->activity());
        QCOMPARE(page->item->property("filters").value<QObject*>(), &m_app->filters());
        QCOMPARE(page->item->property("favorites").value<QObject*>(), m_app->tree()->favorites());
        QCOMPARE(page->item->property("sounds").value<QObject*>(), &m_services->sounds());
    }

    void aPlaceThatCannotBeShownIsToldInAToast_data()
    {
        // A location pushed, or a link found in content.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("toast");
        // The first row pushes a location with no page yet; the second routes a link whose scheme
        // is refused.
        QTest::newRow("a page not built yet") << "/home/userProfile?userId=u1"
                                              << "" << AppTexts::pageNotBuiltYet();
        QTest::newRow("a link of another scheme") << ""
                                                  << "javascript:alert(1)" << AppTexts::linkRefused();
    }

    void aPlaceThatCannotBeShownIsToldInAToast()
    {
        QFETCH(QString, location);
        QFETCH(QString, link);
        QFETCH(QString, toast);
        start({accountNamed("~a")}, "~a");
        std::unique_ptr<QQuickItem> root = rootItem();
        QVERIFY(root);
        QQuickWindow window;
        root->setParentItem(window.contentItem());

        // A row has either a location or a link; the empty one selects the other call.
        if (!location.isEmpty())
            m_app->tree()->router()->push(location);
        else
            m_app->tree()->router()->routeUrl(QUrl(link));
        // The location stays at home, and exactly one toast, with the row's title, is shown.
        QCOMPARE(m_app->tree()->router()->location(), "/home");
        QCOMPARE(toastTitlesUnder(window.contentItem()), QStringList {toast});
        // The window, declared after root, is destroyed first, so root is taken out of it
        // beforehand.
        root->setParentItem(nullptr);
    }

    void aLayoutSwitchKeepsEveryPageAsItWas()
    {
        FakeApi api;
        QVERIFY(api.start());
        const QByteArray home = "/statuses/home_timeline.json";
        // Forty statuses, s100 down to s61, enough to make the list taller than the window.
        api.service().setAnswer("GET", home, homeStatuses(100, 40));
        registerApplicationPages(*m_pages);
        startWithTheFakesAccount();
        std::unique_ptr<QQuickItem> root = rootItem();
        QVERIFY(root);
        QQuickWindow window;
        // 1280 is wide enough for the panel layout, so the sidebar and the tablet container show.
        showIn(window, *root, {1280, 800});

        // Wide: the home timeline is the root panel beside the sidebar.
        MainRouter* router = m_app->tree()->router();
        // The home branch's first match is its root route, and its pageKey finds the home page in
        // the cache.
        const RouteMatch homeMatch = router->configuration().branches.at(Branch::Home).first();
        QTRY_VERIFY(findIn<TabletPanelContainer>(root.get()));
        QVERIFY(!findIn<PhoneRouterLayout>(root.get()));
        QQuickItem* page = m_app->tree()->pageCache()->find(homeMatch.pageKey)->item;
        // Depth 0 is the root panel.
        QCOMPARE(PanelScope::maybeDepthOf(page), 0);
        auto* list = page->findChild<QQuickItem*>("statusList");
        QVERIFY(list);
        // Waits until all 40 rows are in and the content is taller than 1600, so a contentY of 600
        // is a position the list can hold.
        QTRY_VERIFY(list->property("count").toInt() >= 40);
        QTRY_VERIFY(list->property("contentHeight").toDouble() > 1600);
        list->setProperty("contentY", 600);
        // One request so far; the loop below checks that a layout switch makes no second one.
        const qsizetype requests = api.service().requestsTo(home).size();
        QCOMPARE(requests, 1);
        // The phone layout's tab bar shows only there, never over the sidebar.
        const auto tabBarShows = [&root] {
            const std::function<bool(QQuickItem*)> shown = [&shown](QQuickItem* item) {
                if (!item->isVisible())
                    return false;
                if (item->property("barState").isValid())
                    return true;
                const QList<QQuickItem*> children = item->childItems();
                return std::any_of(children.begin(), children.end(), shown);
            };
            return shown(root.get());
        };
        QVERIFY(!tabBarShows());

        // Narrow, then wide again: the same page, scrolled where it was, not asked for again.
        for (const QSizeF size : {QSizeF(500, 800), QSizeF(1280, 800)}) {
            root->setSize(size);
            const bool wide = size.width() > 600;
            QTRY_COMPARE(bool(findIn<TabletPanelContainer>(root.get())), wide);
            QCOMPARE(bool(findIn<PhoneRouterLayout>(root.get())), !wide);
            QTRY_COMPARE(tabBarShows(), !wide);
            // The cache keeps the same item across both layout switches, so the page is moved
            // between layouts, not rebuilt.
            QCOMPARE(m_app->tree()->pageCache()->find(homeMatch.pageKey)->item.data(), page);
            QVERIFY(page->window());
            // The panel is 480 wide; in the phone layout the page takes the full width of 500.
            QCOMPARE(page->width(), wide ? 480.0 : 500.0);
            // A panel depth exists only while the page sits in a panel.
            QCOMPARE(PanelScope::maybeDepthOf(page).has_value(), wide);
            // The scroll position survives the move, and no new home request was made.
            QCOMPARE(list->property("contentY").toDouble(), 600.0);
            QCOMPARE(api.service().requestsTo(home).size(), requests);
        }

        // The sidebar's tabs of the selected account select the branches.
        QQuickItem* mentionsTab = nullptr;
        // Visits every item and keeps the last visible one whose tab is the mentions branch.
        const std::function<void(QQuickItem*)> findTab = [&](QQuickItem* item) {
            const QVariant tab = item->property("tab");
            if (tab.isValid() && tab.value<TabSpec>().branch == Branch::Mentions && item->isVisible())
                mentionsTab = item;
            for (QQuickItem* child : item->childItems())
                findTab(child);
        };
        // The comma expression reruns the search on each retry, so the tab is found once the
        // sidebar has laid it out with a height.
        QTRY_VERIFY((findTab(root.get()), mentionsTab && mentionsTab->height() > 0));
        // Clicks the tab's centre, mapped into window coordinates.
        QTest::mouseClick(&window, Qt::LeftButton, {},
            mentionsTab->mapToScene(QPointF(mentionsTab->width() / 2, mentionsTab->height() / 2)).toPoint());
        QTRY_COMPARE(router->currentBranch(), Branch::Mentions);
        // In the panel layout, each branch has its own stack; the mentions one shows after the
        // switch.
        QVERIFY(findIn<TabletPanelContainer>(root.get())->stackOf(Branch::Mentions)->isVisible());
        root->setParentItem(nullptr);
    }

    // Asked for from anywhere, the settings open in the sheet over the
    // phone layout, once, and as the panel beside the others when wide.
    void theSettingsOpenAsASheetOrAPanel()
    {
        registerApplicationPages(*m_pages);
        start({accountNamed("~a")}, "~a");
        std::unique_ptr<QQuickItem> root = rootItem();
        QVERIFY(root);
        QQuickWindow window;
        // Shown at 500 wide, so the phone layout, with its sheet, is used first.
        window.resize(500, 800);
        root->setParentItem(window.contentItem());
        root->setSize({500, 800});
        window.show();
        MainRouter* router = m_app->tree()->router();
        QTRY_VERIFY(findIn<PhoneRouterLayout>(root.get()));

        // The settings lists shown in a sheet.
        const auto sheetPages = [&window] {
            int count = 0;
            const std::function<void(QQuickItem*, bool)> visit = [&](QQuickItem* item, bool inSheet) {
                inSheet = inSheet || item->objectName() == "bottomSheetPage";
                if (inSheet && item->objectName() == "settingsList")
                    ++count;
                for (QQuickItem* child : item->childItems())
                    visit(child, inSheet);
            };
            visit(window.contentItem(), false);
            return count;
        };
        router->showSettingsSheet();
        QTRY_COMPARE(sheetPages(), 1);
        // A second request while the sheet is open adds no second sheet. Events are processed so
        // that a second one would have appeared.
        router->showSettingsSheet();
        QCoreApplication::processEvents();
        QCOMPARE(sheetPages(), 1);
        // The sheet does not change the location.
        QCOMPARE(router->location(), "/home");

        root->setSize({1280, 800});
        window.resize(1280, 800);
        QTRY_VERIFY(findIn<TabletPanelContainer>(root.get()));
        // Wide, the settings are pushed as a panel onto the home branch instead of a sheet.
        router->showSettingsSheet();
        QTRY_COMPARE(router->location(), "/home/settings");
        router->showSettingsSheet();
        // The second request pushes nothing more: the home branch holds its root and the settings,
        // two entries.
        QCOMPARE(router->configuration().branches.at(Branch::Home).size(), 2);
        root->setParentItem(nullptr);
    }

    // In the phone layout, then the multi-panel one.
    void escapeAndAltLeftGoBackAndLeaveTheComposeCardItsOwnEscape()
    {
        FakeApi api;
        QVERIFY(api.start());
        // Pages without pictures: none is still loading when the services go.
        api.service().setAnswer("GET", "/statuses/home_timeline.json", homeStatuses(10, 3));
        registerApplicationPages(*m_pages);
        startWithTheFakesAccount();
        std::unique_ptr<QQuickItem> root = rootItem();
        QVERIFY(root);
        QQuickWindow window;
        showIn(window, *root, {500, 800});
        // Key clicks reach only an active window, so the test waits for activation.
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MainRouter* router = m_app->tree()->router();
        QTRY_VERIFY(findIn<PhoneRouterLayout>(root.get()));

        const QString settings = "/home/settings";
        // Run once per layout: each back key leaves the settings, Escape at home does nothing, and
        // Escape in the compose card closes the card.
        const auto goBackByKeys = [&] {
            // Escape, then Alt+Left, each from a freshly pushed settings page.
            for (const auto& [key, modifiers] :
                {std::pair(Qt::Key_Escape, Qt::NoModifier), std::pair(Qt::Key_Left, Qt::AltModifier)}) {
                router->push(settings);
                QTRY_COMPARE(router->location(), settings);
                QTest::keyClick(&window, key, modifiers);
                QTRY_COMPARE(router->location(), "/home");
            }
            // At the branch's root there is nothing to go back from.
            QTest::keyClick(&window, Qt::Key_Escape);
            // Compared at once, without waiting.
            QCOMPARE(router->location(), "/home");

            // The card closes itself on Escape, as it would with its close button.
            router->push("/compose/new");
            QTRY_COMPARE(router->location(), "/compose/new");
            // The editor takes the keys once the card is in the window.
            QTRY_VERIFY(window.activeFocusItem() && window.activeFocusItem()->inherits("QQuickTextEdit"));
            QTest::keyClick(&window, Qt::Key_Escape);
            QTRY_COMPARE(router->location(), "/home");
        };
        goBackByKeys();

        // The same keys again in the panel layout.
        window.resize(1280, 800);
        root->setSize({1280, 800});
        QTRY_VERIFY(findIn<TabletPanelContainer>(root.get()));
        goBackByKeys();
        root->setParentItem(nullptr);
    }

    void rebuildsTheTree_data()
    {
        QTest::addColumn<bool>("switchAccount");
        QTest::newRow("another account") << true;
        QTest::newRow("reload") << false;
    }

    void rebuildsTheTree()
    {
        QFETCH(bool, switchAccount);
        // Two accounts stored, so the tree can be rebuilt for the other one.
        start({accountNamed("~a"), accountNamed("~b")}, "~a");
        std::unique_ptr<QQuickItem> root = rootItem();
        QVERIFY(root);
        // These QPointers become null once the old router and layout are deleted.
        const QPointer<MainRouter> before = m_app->tree()->router();
        const QPointer<PhoneRouterLayout> layoutBefore = layoutIn(root.get());
        QVERIFY(layoutBefore);
        QCOMPARE(layoutBefore->router(), before.data());

        // Selecting another account, or forcing a reload, makes the app build a new tree.
        if (switchAccount)
            awaitTask(m_services->accounts().selectAccount(accountNamed("~b")));
        else
            m_services->accounts().forceReload();
        // Another account's tree waits for its state storage to be read.
        QTRY_VERIFY(m_app->tree()->router() != before);
        // The old tree's objects are deleted later, so they are flushed before the checks.
        dropDeletedObjects();

        // Neither the old router nor the old layout is left over.
        QVERIFY(!before);
        QVERIFY(!layoutBefore);
        QTRY_VERIFY(layoutIn(root.get()));
        PhoneRouterLayout* layout = layoutIn(root.get());
        // The new layout is bound to the new router, and the tree's key is the account holder's
        // current root key.
        QCOMPARE(layout->router(), m_app->tree()->router());
        QCOMPARE(m_app->tree()->key(), m_services->accounts().rootKey());
        QCOMPARE(m_app->tree()->router()->location(), "/home");
    }

    void keepsTheTreeWhenTheAppearanceChanges_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QVariant>("value");
        // Each row names a preference property and a value that must differ from the value it has
        // at start.
        QTest::newRow("seed colour") << QByteArray("themeSeedColor") << QVariant("FFFF0000");
        QTest::newRow("scheme variant")
            << QByteArray("themeSchemeVariant") << QVariant::fromValue(Preferences::SchemeVariant(3));
        QTest::newRow("engine") << QByteArray("themeEngine")
                                << QVariant::fromValue(Preferences::ThemeEngine::Tavlo);
        QTest::newRow("palette") << QByteArray("themePaletteId")
                                 << QVariant("me.orvane.Corvelle.palette.dark");
        QTest::newRow("liquid glass") << QByteArray("liquidGlass") << QVariant(false);
        QTest::newRow("frosted glass") << QByteArray("frostedGlass") << QVariant(true);
        QTest::newRow("text scale") << QByteArray("textScaleDelta") << QVariant(2);
        QTest::newRow("text height") << QByteArray("textHeightFactor") << QVariant(1);
        QTest::newRow("theme mode") << QByteArray("themeMode")
                                    << QVariant::fromValue(Preferences::ThemeMode::Dark);
    }

    void keepsTheTreeWhenTheAppearanceChanges()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QVariant, value);
        start({accountNamed("~a")}, "~a");
        std::unique_ptr<QQuickItem> root = rootItem();
        QVERIFY(root);
        const QPointer<PhoneRouterLayout> layout = layoutIn(root.get());
        QVERIFY(layout);
        const QPointer<MainRouter> router = m_app->tree()->router();
        // Counts rebuilds; a tree change would emit treeChanged.
        QSignalSpy rebuilt(m_app.get(), &TavloApp::treeChanged);

        const QVariant before = m_services->preferences().property(setting);
        // setProperty returns true only for a declared property, so a misspelled name in a row
        // fails here.
        QVERIFY(m_services->preferences().setProperty(setting, value));
        // If the value equalled the current one, the row would test no change at all.
        QVERIFY(m_services->preferences().property(setting) != before);
        // Anything the change deleted later is gone before the checks.
        dropDeletedObjects();

        // No rebuild: the same router and the same layout instance, still bound together.
        QCOMPARE(rebuilt.count(), 0);
        QVERIFY(router);
        QCOMPARE(layoutIn(root.get()), layout.data());
        QCOMPARE(layout->router(), router.data());
    }

    // The card slides away and goes and the window goes on drawing, in
    // either layout, whether the widget's header or the keys switch the tab.
    // One root for every case: the services are made once, as in the app.
    void aTabSwitchClosesTheComposeCard()
    {
        FakeApi api;
        QVERIFY(api.start());
        api.service().setAnswer("GET", "/statuses/home_timeline.json", homeStatuses(100, 5));
        registerApplicationPages(*m_pages);
        startWithTheFakesAccount();
        std::unique_ptr<QQuickItem> root = rootItem();
        QVERIFY(root);
        QQuickWindow window;
        // Pages are made over several frames, as in the application's view.
        m_engine->setIncubationController(window.incubationController());
        window.resize(500, 800);
        root->setParentItem(window.contentItem());
        root->setSize({500, 800});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        MainRouter* router = m_app->tree()->router();

        // One case per width and way of switching, with the location the switch must reach.
        struct Case {
            qreal width;
            bool byKeys;
            QString location;
        };
        // Both ways of switching at the phone width, then both at the panel width.
        const QList<Case> cases {{500, false, "/search"}, {500, true, "/mentions"}, {1280, false, "/search"},
            {1280, true, "/mentions"}};
        for (const Case& step : cases) {
            window.resize(int(step.width), 800);
            root->setSize({step.width, 800});
            router->push("/compose/new");
            QTRY_COMPARE(router->location(), "/compose/new");
            // The card is the page of the router's last entry.
            const QPointer<QQuickItem> card
                = m_app->tree()->pageCache()->find(router->configuration().entries.last().pageKey)->item;
            QVERIFY(card);
            // Waits for the card to be on screen and fully slid in, at y 0.
            QTRY_VERIFY(card->window() && card->isVisible() && card->y() == 0);
            // The compose editor must hold the focus before the switch, so the switch happens
            // while the card owns the keys.
            QTRY_COMPARE(window.activeFocusItem()->objectName(), "composeEditor");

            // Ctrl+2 by keys, or the widget's open link by the header.
            if (step.byKeys)
                QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
            else
                router->openExternalLink(
                    QUrl("fluttertavlo://x-callback-url/widget/open?accountId=~a&kind=home&value="));
            QTRY_COMPARE(router->location(), step.location);
            // Made after the switch, so only frames drawn after it are counted.
            QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
            // Each retry flushes pending deletions, so the card's QPointer turns null once the
            // card is deleted.
            QTRY_VERIFY((dropDeletedObjects(), !card));
            // Focus moved somewhere after the card went, and an update still brings a new frame.
            QVERIFY(window.activeFocusItem());
            const qsizetype drawn = frames.size();
            window.update();
            QTRY_VERIFY(frames.size() > drawn);
        }
        root->setParentItem(nullptr);
    }
};

// Creates the application the QML tests need and runs every private slot as a test.
QTEST_MAIN(TestTavloApp)
#include "tst_tavlo_app.moc"
