#pragma once

#include "core/errors/Failure.h"
#include "shell/router/Branch.h"
#include "shell/router/BranchMatchRegistry.h"
#include "shell/router/PageResults.h"
#include "shell/router/PopConfig.h"
#include "shell/router/RouteDefinition.h"
#include "shell/router/RouteTableContext.h"
#include "shell/router/RouterConfiguration.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqml.h>

#include <functional>
#include <optional>

namespace tavlo {

class EventStreamService;
class PageCatalog;
class PageSubtreeKeys;
class PhotoHero;

// How a link found in content opens inside the application: pushed on the
// current tab, or by going to its place (a whole tab).
enum class RouteNavigation { Push, Go };

// What became of a link: opened in a page of the application, handed to the
// in-application browser, or refused (a scheme the application does not open).
enum class LinkOutcome { InApp, Browser, Refused };

// The router of one account state: the route table, the stacks it shows and
// every navigation decision. Layouts draw its configuration; pages and links
// call its operations. Every change of the configuration is one changed().
// A location that matches no route goes to the error handler. A location
// is shown only once its new pages are built (by the page cache, when one
// is set); one whose page is not registered in the catalog or cannot be
// built leaves the router where it is, with pageFailed(). A navigation that
// arrives while pages are still being built supersedes the one waiting.
class MainRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root builds the router for each account state")
    Q_MOC_INCLUDE("shell/router/PhotoHero.h")
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(tavlo::Branch::Index currentBranch READ currentBranch NOTIFY changed)
    Q_PROPERTY(QString currentTabPath READ currentTabPath NOTIFY changed)
    Q_PROPERTY(bool tabBarHidden READ isTabBarHidden NOTIFY changed)
    Q_PROPERTY(QString webHost READ webHost CONSTANT)
    // The photo flying between a tapped tile and the gallery it opens.
    Q_PROPERTY(tavlo::PhotoHero* photoHero READ photoHero CONSTANT)

public:
    struct Options {
        // The configured web base URL: links of its origin (scheme, host and
        // port) are the link routes', and its host is the first segment of
        // every location built for them.
        QUrl webBase;
        std::function<bool()> fullRepostTextSetting;
    };

    // Starts at "/accounts" without a selected account, "/home" with one, or
    // (for the first router of an initialized state only) at the platform's
    // default location; shows nothing while the state is not initialized.
    MainRouter(RouterAccounts accounts, RouterSharedState& shared, EventStreamService& events,
        const PageCatalog& catalog, Options options, QObject* parent = nullptr);
    ~MainRouter() override;

    const RouterConfiguration& configuration() const { return m_configuration; }
    const QList<RouteRef>& routes() const { return m_routes; }
    const BranchMatchRegistry& branchMatches() const { return m_branchMatches; }
    // The bus its pages listen to for tab taps and scroll requests.
    EventStreamService& events() const { return m_events; }
    QString location() const { return m_configuration.location(); }
    // The branch shown last.
    Branch::Index currentBranch() const { return m_configuration.currentBranch; }
    QString currentTabPath() const;
    // The service's web host, the first segment of its links' locations;
    // every builder of such a location asks for it here.
    const QString& webHost() const { return m_context.webHost; }
    PhotoHero* photoHero() const { return m_photoHero; }
    // The selected account's user id; empty without an account.
    QString selectedUserId() const { return m_context.accounts.selectedUserId(); }
    // While the top of the current branch is a route that hides the tab bar.
    bool isTabBarHidden() const;

    // The routes a location leads to after its redirects; none when it
    // matches nothing (the error handler is not run).
    std::optional<RouteChain> resolve(const QString& location, const QVariant& extra = {});

    Q_INVOKABLE void go(const QString& location, const QVariant& extra = {});
    Q_INVOKABLE void push(const QString& location, const QVariant& extra = {});
    // Pushes a page that hands a Result back when it leaves: onResult gets
    // it once, or nothing when the page leaves without one (or is never
    // shown). Nothing reaches a receiver that is gone by then.
    template<class Result>
    void pushForResult(const QString& location, const QVariant& extra, QObject* receiver,
        std::function<void(std::optional<Result>)> onResult)
    {
        m_results.expect(QMetaType::fromType<Result>(), receiver,
            [onResult = std::move(onResult)](const QVariant& result) {
                onResult(result.isValid() ? std::optional<Result>(result.value<Result>()) : std::nullopt);
            });
        push(location, extra);
        m_results.pushDone();
    }
    // A page pushed for its result leaves with it (pageKey: the page's own
    // key); a result of another type than its pusher expects reaches it as
    // nothing. False when the page is not on top.
    Q_INVOKABLE bool popWithResult(const QString& pageKey, const QVariant& result);
    // Removes the top page; false when only a root is left.
    Q_INVOKABLE bool pop();
    Q_INVOKABLE void popToRoot(int index);
    // Replaces the top page of the current branch by the location.
    Q_INVOKABLE void replaceTop(const QString& location, const QVariant& extra = {});
    // Shows the configuration (an earlier one, or one cut down by a layout).
    void restore(const RouterConfiguration& configuration);
    // The branch operations take a Branch value (QML hands in numbers); any
    // other index is ignored.
    // Shows the branch's stack, or its root alone when asked to reset it.
    Q_INVOKABLE void selectBranch(int index, bool resetToInitial = false);

    // The tab bar: a tap on a tab (on the current one it resets the branch)
    // and a tap on the selected tab again (back to the branch's first page);
    // both fire TabSelectionEvent.
    Q_INVOKABLE void tabTapped(int index);
    Q_INVOKABLE void tabReselected(int index);
    // A tab chosen away from the tab bar (a link, a key): through the
    // multi-panel layout's branch switch while it is shown, else as a tap.
    void showTab(int index);

    // Opens a detail location from a page. panelDepth: the depth of the
    // panel the page is shown in, none outside panels. A route presented
    // full screen or as an overlay goes on top; a panel over a full-screen
    // page replaces it, and from a panel it becomes the panel right of it.
    void pushPanel(const QString& location, const QVariant& extra = {}, std::optional<int> panelDepth = {});

    // For pages: pushPanel and routeUrl from the panel the page lies in
    // (its PanelScope), or from outside panels.
    Q_INVOKABLE void pushPanelFrom(QQuickItem* page, const QString& location, const QVariant& extra = {});
    Q_INVOKABLE void routeUrlFrom(QQuickItem* page, const QUrl& url);

    // The location's page in a sheet over everything, apart from the
    // stacks: made now under a key of its own, with the object handed along,
    // and kept until released. Null, with pageFailed(), when it cannot be made.
    Q_INVOKABLE QQuickItem* holdSheetPage(const QString& location, const QVariant& extra = {});
    Q_INVOKABLE void releaseSheetPage(QQuickItem* page);

    // Opens the settings, from wherever asks (a button, the host's menu
    // command, a key): the layout shown answers settingsRequested, with a
    // sheet of settingsLocation() or pushSettingsPanel(). Nothing without a
    // selected account.
    Q_INVOKABLE void showSettingsSheet();
    // The settings' location under the current tab.
    Q_INVOKABLE QString settingsLocation() const;
    // The settings as the panel right of the others, unless they are the
    // last panel already.
    Q_INVOKABLE void pushSettingsPanel();

    // The compose card's way out: pop() after setNextPopUpwards() slides it
    // up (after posting), otherwise down.
    PopConfig& popConfig() { return m_popConfig; }
    Q_INVOKABLE void setNextPopUpwards() { m_popConfig.pendingDirection = PopDirection::Up; }

    // Whether a link found in content opens inside the application, and how.
    std::optional<RouteNavigation> canRoute(const QUrl& url) const;
    // Opens a link found in content: inside the application when a route
    // takes it, in the in-application browser when it is another web address;
    // any other scheme is refused with refusedLink().
    LinkOutcome routeUrl(const QUrl& url, std::optional<int> panelDepth = {});
    // Follows a link from outside (the custom scheme, a link opened with the
    // application): only the widget's link, "/compose", "/login_callback",
    // "/switchTab" and the service's web links; never the browser.
    void openExternalLink(const QUrl& url);
    // Opens the compose card for a request from the system.
    void composeFromSystem();
    // Pushes the location kept for the shell of a new router, if any.
    void consumePendingLocation();

    // While the multi-panel layout is shown, how it selects a branch. The
    // owner clears it only while it is still its own: the next layout may
    // have set its own before the last one goes.
    void setPanelBranchSelector(std::function<void(int)> selector, const QObject* owner = nullptr);
    void clearPanelBranchSelector(const QObject* owner);
    // Where new pages are built before they are shown; without one, a
    // location is shown once its pages are registered.
    void setPageCache(PageSubtreeKeys* pageCache);

signals:
    void changed();
    // A link of a scheme the application does not open, with the failure
    // that tells the reader so.
    void refusedLink(const QUrl& url, const tavlo::Failure& failure);
    // A location was not shown: its page is not built yet or failed to build.
    void pageFailed(const tavlo::Failure& failure);
    // Someone asked for the settings (showSettingsSheet).
    void settingsRequested();

private:
    enum class Origin { Inside, Outside };
    struct Resolution {
        std::optional<RouteChain> chain;
        QUrl location;
    };

    Resolution resolveLocation(const QString& location, const QVariant& extra);
    void navigate(const QString& location, const QVariant& extra, Origin origin,
        const std::function<std::optional<RouterConfiguration>(const RouteChain&)>& apply);
    std::optional<RouterConfiguration> goneTo(const RouteChain& chain) const;
    std::optional<RouterConfiguration> pushedOnto(RouterConfiguration base, const RouteChain& chain);
    std::optional<RouterConfiguration> pushedAsPanel(const RouteChain& chain, std::optional<int> panelDepth);
    // Shows the configuration once every new page is built; at once
    // without checkPages (the layouts build what they miss).
    void show(RouterConfiguration next, bool checkPages = true);
    void commit(RouterConfiguration next);
    void refuse(const Failure& failure);
    void handleUnmatched(const QUrl& location, Origin origin);
    void switchTab(const QString& tab);
    // The matches with their pages described, for entering the router.
    RouteChain described(RouteChain chain) const;
    QString webLocation(const QUrl& url) const;

    RouteTableContext m_context;
    QUrl m_webBase;
    RouterSharedState& m_shared;
    EventStreamService& m_events;
    const PageCatalog& m_catalog;
    QPointer<PageSubtreeKeys> m_pageCache;
    // Counts the navigations; a page built for an earlier one is not shown.
    quint64 m_navigation = 0;
    QList<RouteRef> m_routes;
    RouterConfiguration m_configuration;
    BranchMatchRegistry m_branchMatches;
    std::function<void(int)> m_panelBranchSelector;
    const QObject* m_panelBranchSelectorOwner = nullptr;
    PopConfig m_popConfig;
    quint64 m_pushCount = 0;
    quint64 m_sheetCount = 0;
    PageResults m_results;
    PhotoHero* m_photoHero;
};

} // namespace tavlo
