/*
 * Turns locations into route chains and the chains into RouterConfiguration values that layouts
 * draw. resolveLocation matches a location and follows its redirects. go, push, replaceTop and
 * pushPanel each build a next configuration from the resolved chain: goneTo replaces a branch's
 * stack, and pushedOnto appends a leaf under a fresh page key. show then checks each new page
 * against the catalog and, when a page cache is set, waits for the cache to build them before
 * commit stores the configuration and emits changed(). Links from content or from outside become
 * "/" + web host + path and query. m_navigation makes build callbacks from a superseded navigation
 * do nothing.
 */
#include "shell/router/MainRouter.h"

#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/events/EventStreamService.h"
#include "shell/router/LinkRoutes.h"
#include "shell/router/PageCatalog.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/router/PanelScope.h"
#include "shell/router/PhotoHero.h"
#include "shell/router/RouteMatcher.h"
#include "shell/router/RouteTable.h"

namespace tavlo {
namespace {

// Redirects that lead on to further redirects, at most.
constexpr int kRedirectLimit = 5;
// The scheme of links opened from outside; openExternalLink and handleUnmatched treat its paths as
// commands.
const QString kCustomScheme = QStringLiteral("fluttertavlo");

bool isWebScheme(const QUrl& url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

int defaultPortOf(const QUrl& url)
{
    return url.scheme() == u"https" ? 443 : 80;
}

// Whether a web link points at the base's origin: same scheme, host and port.
// The service's own pages link to it over plain http, which it upgrades, so
// an http link on the default port counts as its https base's.
bool hasOriginOf(const QUrl& url, const QUrl& base)
{
    // Hosts compare without regard to case; a different host ends the check before ports are read.
    if (url.host().compare(base.host(), Qt::CaseInsensitive) != 0)
        return false;
    const int port = url.port(defaultPortOf(url));
    const int basePort = base.port(defaultPortOf(base));
    const bool upgraded
        = url.scheme() == u"http" && port == 80 && base.scheme() == u"https" && basePort == 443;
    return upgraded || (url.scheme() == base.scheme() && port == basePort);
}

bool isRelative(const QUrl& url)
{
    // Only a path rooted at "/" counts, as in "/tags/x"; "tags/x" has no leading slash and is
    // neither relative nor web.
    return url.scheme().isEmpty() && url.host().isEmpty() && url.path().startsWith(u'/');
}

// The branch a chain through the shell leads into.
Branch::Index branchOf(const RouteChain& chain)
{
    // Expects the chain to hold the shell and at least one match under it. A second match whose
    // name is no branch falls back to Home.
    return Branch::named(chain.at(1).route->name).value_or(Branch::Home);
}

// The configuration without its top page, unless that is a branch's root.
RouterConfiguration withoutTop(RouterConfiguration configuration)
{
    // A page lying over the shell, or one standing alone, is dropped whole. When the shell is on
    // top, the current branch loses its top page, but its root is never removed.
    if (!configuration.isEmpty() && !configuration.entries.last().isShell())
        configuration.entries.removeLast();
    else if (configuration.branches[configuration.currentBranch].size() > 1)
        configuration.branches[configuration.currentBranch].removeLast();
    return configuration;
}

QString pathAndQuery(const QUrl& url)
{
    const QString query = url.query(QUrl::FullyEncoded);
    // Fully encoded, so escapes survive being parsed again as a location: path "/a b" with query
    // "q=1" gives "/a%20b?q=1". With no query there is no "?".
    return url.path(QUrl::FullyEncoded) + (query.isEmpty() ? QString() : u'?' + query);
}

} // namespace

MainRouter::MainRouter(RouterAccounts accounts, RouterSharedState& shared, EventStreamService& events,
    const PageCatalog& catalog, Options options, QObject* parent)
    : QObject(parent)
    , m_shared(shared)
    , m_events(events)
    , m_catalog(catalog)
    , m_photoHero(new PhotoHero(*this, this))
{
    // The context is filled before routerRoutes reads it. currentTabPath is a lambda, so routes
    // see the branch current at call time, not the one at construction.
    m_context.accounts = std::move(accounts);
    m_context.shared = &m_shared;
    m_webBase = options.webBase;
    m_context.webHost = m_webBase.host();
    m_context.currentTabPath = [this] { return currentTabPath(); };
    m_context.fullRepostTextSetting = std::move(options.fullRepostTextSetting);
    m_routes = routerRoutes(m_context);
    // An uninitialized state leaves the configuration empty, and nothing is shown.
    if (!m_context.accounts.initialized)
        return;

    QString start = m_context.accounts.selected ? QStringLiteral("/home") : QStringLiteral("/accounts");
    // The platform's location is taken only by the first router built on this shared state, and
    // never when it is "/". The flag is set whatever the start, so later routers start at home or
    // accounts.
    if (!m_shared.routerBuiltOnce && m_shared.platformDefaultLocation
        && *m_shared.platformDefaultLocation != u"/")
        start = *m_shared.platformDefaultLocation;
    m_shared.routerBuiltOnce = true;
    // The start is shown even before its page exists, so the location is
    // right from the first frame.
    const Resolution resolution = resolveLocation(start, {});
    // An unmatched start goes to the error handler and leaves the configuration empty.
    if (!resolution.chain) {
        handleUnmatched(resolution.location, Origin::Inside);
        return;
    }
    // Committed without the page check; the layouts build what they miss.
    if (auto next = goneTo(*resolution.chain))
        show(std::move(*next), false);
}

MainRouter::~MainRouter() = default;

QString MainRouter::currentTabPath() const
{
    return Branch::path(m_configuration.currentBranch);
}

bool MainRouter::isTabBarHidden() const
{
    // Only a shell on top can hide the tab bar; a page lying over it never does.
    if (m_configuration.isEmpty() || !m_configuration.entries.last().isShell())
        return false;
    const RouteMatch* top = m_configuration.branchTop(m_configuration.currentBranch);
    return top && top->route->attributes.hidesTabBar;
}

std::optional<RouteChain> MainRouter::resolve(const QString& location, const QVariant& extra)
{
    return resolveLocation(location, extra).chain;
}

MainRouter::Resolution MainRouter::resolveLocation(const QString& location, const QVariant& extra)
{
    QUrl url(location);
    // Six passes let at most five redirects be followed. If the location reached on the sixth pass
    // redirects again, the loop ends with the warning.
    for (int hop = 0; hop <= kRedirectLimit; ++hop) {
        auto chain = matchLocation(m_routes, url);
        if (!chain)
            return {std::nullopt, url};
        // Every match of the chain gets the extra object, not only the leaf. A redirect's extra
        // carries into the location it leads to.
        for (RouteMatch& match : *chain)
            match.extra = extra;
        const RouteMatch& leaf = chain->last();
        if (leaf.route->redirect) {
            const std::optional<QString> target = leaf.route->redirect(leaf);
            // A redirect that yields no target is treated as no match, reported at the redirecting
            // location.
            if (!target)
                return {std::nullopt, url};
            url = QUrl(*target);
            continue;
        }
        return {chain, url};
    }
    // The reported location is the last redirect target, which callers hand to the error handler.
    logger().warning(QStringLiteral("Too many redirects, at ") + url.path());
    return {std::nullopt, url};
}

void MainRouter::navigate(const QString& location, const QVariant& extra, Origin origin,
    const std::function<std::optional<RouterConfiguration>(const RouteChain&)>& apply)
{
    const Resolution resolution = resolveLocation(location, extra);
    if (!resolution.chain) {
        handleUnmatched(resolution.location, origin);
        return;
    }
    // A link from outside never opens the browser page, even when one of its redirects leads
    // there.
    if (origin == Origin::Outside && resolution.chain->last().route->name == u"launchUrl") {
        logger().info(QStringLiteral("A link from outside leads to the browser; ignored"));
        return;
    }
    // apply may return nothing, and then the configuration stays as it is.
    if (auto next = apply(*resolution.chain))
        show(std::move(*next));
}

RouteChain MainRouter::described(RouteChain chain) const
{
    for (RouteMatch& match : chain) {
        // Routes without a page function keep whatever request the match already holds.
        if (match.route->page)
            match.request = match.route->page(match);
    }
    return chain;
}

std::optional<RouterConfiguration> MainRouter::goneTo(const RouteChain& chain) const
{
    const RouteChain matches = described(chain);
    // A chain without the shell replaces everything, branch stacks included, with its leaf alone.
    if (!matches.first().isShell()) {
        RouterConfiguration next;
        next.entries = {matches.last()};
        return next;
    }
    RouterConfiguration next;
    // The existing shell entry is kept but every entry above it is dropped. The chosen branch's
    // stack becomes the chain minus the shell.
    if (const auto shell = m_configuration.shellIndex()) {
        // Going within the shell keeps the other branches' stacks.
        next.branches = m_configuration.branches;
        next.entries = {m_configuration.entries.at(*shell)};
    } else {
        next.entries = {matches.first()};
    }
    const Branch::Index branch = branchOf(matches);
    next.branches[branch] = matches.mid(1);
    next.currentBranch = branch;
    return next;
}

std::optional<RouterConfiguration> MainRouter::pushedOnto(RouterConfiguration base, const RouteChain& chain)
{
    const RouteChain matches = described(chain);
    RouteMatch leaf = matches.last();
    // The counter only grows, so each push gets a distinct key such as "/home/status/1#7", even
    // when the same location is pushed twice. assign ties the result that pushForResult registered
    // just before this push to that key.
    leaf.pageKey = leaf.location + u'#' + QString::number(++m_pushCount);
    m_results.assign(leaf.pageKey);
    if (!matches.first().isShell()) {
        base.entries.append(leaf);
        return base;
    }
    // An existing shell with entries over it is cut back to the shell. Without a shell, one is
    // added and all branch stacks start empty.
    if (const auto shell = base.shellIndex()) {
        // A page of a tab must be seen: what lies over the shell closes.
        base.entries.resize(*shell + 1);
    } else {
        base.entries.append(matches.first());
        base.branches = {};
    }
    const Branch::Index branch = branchOf(matches);
    QList<RouteMatch>& stack = base.branches[branch];
    // An empty branch first takes the chain's middle matches as its base. Chain [shell, home,
    // status] on an empty stack gives [home, status]; on a stack that is not empty only the leaf
    // is appended.
    if (stack.isEmpty())
        stack = matches.mid(1, matches.size() - 2);
    stack.append(leaf);
    base.currentBranch = branch;
    return base;
}

void MainRouter::show(RouterConfiguration next, bool checkPages)
{
    // Bumped before anything else, so callbacks of builds started for an earlier navigation see a
    // different number and are dropped.
    ++m_navigation;
    if (m_pageCache)
        m_pageCache->cancelBuilds();
    // Used by pop, popToRoot and the constructor, which only move to pages already known.
    if (!checkPages) {
        commit(std::move(next));
        return;
    }
    // Pages already shown under the same key need no new build. Push keys are unique, so every
    // pushed leaf is new.
    const QSet<QString> shown = m_configuration.pageKeys();
    QList<RouteMatch> unbuilt;
    const auto collect = [&](const RouteMatch& match) {
        // Returning false stops the whole navigation with the configuration unchanged, after
        // refuse.
        if (match.isShell() || shown.contains(match.pageKey)
            || (m_pageCache && m_pageCache->find(match.pageKey)))
            return true;
        // Any request other than an empty one must be registered in the catalog.
        if (!std::holds_alternative<EmptyPageRequest>(match.request) && !m_catalog.find(match.request)) {
            refuse(Failure::withMessage(Failure::Kind::Internal, AppTexts::pageNotBuiltYet(),
                QStringLiteral("Route %1 has no %2 yet; staying at %3")
                    .arg(match.route->name, pageNameOf(match.request), QUrl(location()).path())));
            return false;
        }
        unbuilt.append(match);
        return true;
    };
    for (const RouteMatch& entry : next.entries) {
        if (!collect(entry))
            return;
    }
    for (const auto& branch : next.branches) {
        for (const RouteMatch& match : branch) {
            if (!collect(match))
                return;
        }
    }
    // Without a cache, registration is enough, and the configuration is committed at once.
    if (!m_pageCache || unbuilt.isEmpty()) {
        commit(std::move(next));
        return;
    }
    // The waiting configuration and the count of outstanding builds are shared by every callback.
    // The last success commits it; the first failure bumps the navigation, so the other callbacks
    // are ignored.
    const quint64 navigation = m_navigation;
    auto waiting = std::make_shared<RouterConfiguration>(std::move(next));
    auto remaining = std::make_shared<qsizetype>(unbuilt.size());
    for (const RouteMatch& match : std::as_const(unbuilt)) {
        m_pageCache->build(
            match, [this, navigation, waiting, remaining](const std::optional<Failure>& failure) {
                if (navigation != m_navigation)
                    return;
                if (failure) {
                    ++m_navigation;
                    m_pageCache->cancelBuilds();
                    refuse(*failure);
                } else if (--*remaining == 0) {
                    commit(std::move(*waiting));
                }
            });
        // Refused at once: the other pages are not needed.
        if (navigation != m_navigation)
            return;
    }
}

void MainRouter::commit(RouterConfiguration next)
{
    // The branch registry and changed() see the new configuration before PageResults hears which
    // page keys are now shown.
    m_configuration = std::move(next);
    m_branchMatches.record(m_configuration.currentBranch, m_configuration);
    emit changed();
    m_results.shown(m_configuration.pageKeys());
}

void MainRouter::refuse(const Failure& failure)
{
    // Logs the detail, tells PageResults the navigation was refused, and hands the failure to the
    // UI.
    logger().warning(failure.detail);
    m_results.refused();
    emit pageFailed(failure);
}

void MainRouter::go(const QString& location, const QVariant& extra)
{
    // A new location replaces the stack of its branch.
    navigate(location, extra, Origin::Inside, [this](const RouteChain& chain) { return goneTo(chain); });
}

void MainRouter::push(const QString& location, const QVariant& extra)
{
    // Pushes onto the configuration as it stands when the chain is applied.
    navigate(location, extra, Origin::Inside,
        [this](const RouteChain& chain) { return pushedOnto(m_configuration, chain); });
}

QQuickItem* MainRouter::holdSheetPage(const QString& location, const QVariant& extra)
{
    // A sheet page stays out of the stacks. It needs both a page cache and a registered page.
    const Resolution resolution = resolveLocation(location, extra);
    if (!resolution.chain) {
        handleUnmatched(resolution.location, Origin::Inside);
        return nullptr;
    }
    RouteMatch leaf = described(*resolution.chain).last();
    if (!m_pageCache || !leaf.showsPage() || !m_catalog.find(leaf.request)) {
        refuse(Failure::withMessage(Failure::Kind::Internal, AppTexts::pageNotBuiltYet(),
            QStringLiteral("Route %1 has no page to show in a sheet").arg(leaf.route->name)));
        return nullptr;
    }
    // A separate counter and the "#sheet" mark keep sheet keys apart from push keys, which end in
    // "#" and digits only.
    leaf.pageKey = leaf.location + QStringLiteral("#sheet") + QString::number(++m_sheetCount);
    // The item is returned at once; a build that fails later still reaches pageFailed through
    // refuse.
    return m_pageCache->hold(leaf, [this](const std::optional<Failure>& failure) {
        if (failure)
            refuse(*failure);
    });
}

void MainRouter::releaseSheetPage(QQuickItem* page)
{
    if (m_pageCache)
        m_pageCache->release(page);
}

void MainRouter::showSettingsSheet()
{
    // Without an account, only a log line is written.
    if (!m_context.accounts.selected) {
        logger().info(QStringLiteral("The settings wait for an account"));
        return;
    }
    emit settingsRequested();
}

QString MainRouter::settingsLocation() const
{
    // The current tab's path with "/settings" appended.
    return currentTabPath() + QStringLiteral("/settings");
}

void MainRouter::pushSettingsPanel()
{
    const RouteMatch* top = m_configuration.branchTop(m_configuration.currentBranch);
    // Nothing is pushed when the settings already sit on top of the current branch.
    if (top && std::holds_alternative<SettingsPageRequest>(top->request))
        return;
    pushPanel(settingsLocation());
}

bool MainRouter::pop()
{
    // The last standalone entry and a branch's root are never popped. The result is shown without
    // the page check.
    if (m_configuration.isEmpty())
        return false;
    RouterConfiguration next = m_configuration;
    if (!next.entries.last().isShell()) {
        if (next.entries.size() < 2)
            return false;
        next.entries.removeLast();
    } else {
        QList<RouteMatch>& stack = next.branches[next.currentBranch];
        if (stack.size() < 2)
            return false;
        stack.removeLast();
    }
    show(std::move(next), false);
    return true;
}

bool MainRouter::popWithResult(const QString& pageKey, const QVariant& result)
{
    // Only the page on top may leave with a result. It is handed to PageResults before the pop
    // shows the next configuration.
    const RouteMatch* top = m_configuration.top();
    if (!top || top->pageKey != pageKey)
        return false;
    m_results.deliver(pageKey, result);
    return pop();
}

void MainRouter::popToRoot(int index)
{
    // Invalid indexes, and branches already at their root, change nothing.
    const std::optional<Branch::Index> branch = Branch::at(index);
    if (!branch || m_configuration.branches.at(*branch).size() < 2)
        return;
    show(m_configuration.withoutBranchMatchesFrom(*branch, 1), false);
}

void MainRouter::replaceTop(const QString& location, const QVariant& extra)
{
    // withoutTop keeps a branch root, so on a root the new page is pushed above it rather than
    // replacing it.
    navigate(location, extra, Origin::Inside,
        [this](const RouteChain& chain) { return pushedOnto(withoutTop(m_configuration), chain); });
}

void MainRouter::restore(const RouterConfiguration& configuration)
{
    show(configuration);
}

void MainRouter::selectBranch(int index, bool resetToInitial)
{
    // Needs the shell. Anything lying over it closes, so the selected branch is seen.
    const auto shell = m_configuration.shellIndex();
    const std::optional<Branch::Index> branch = Branch::at(index);
    if (!shell || !branch)
        return;
    RouterConfiguration next = m_configuration;
    next.entries.resize(*shell + 1);
    QList<RouteMatch>& stack = next.branches[*branch];
    // A branch never visited is resolved from its path to fill its stack; a reset cuts an existing
    // stack to its root.
    if (stack.isEmpty()) {
        const auto root = resolve(Branch::path(*branch));
        if (!root)
            return;
        stack = described(*root).mid(1);
    } else if (resetToInitial) {
        stack.resize(1);
    }
    next.currentBranch = *branch;
    show(std::move(next));
}

void MainRouter::tabTapped(int index)
{
    if (!m_configuration.shellIndex() || !Branch::at(index))
        return;
    const int previous = currentBranch();
    // Read before selecting. A tap on the tab already current resets that branch to its root.
    const bool wasAtRoot = m_configuration.branches.at(index).size() <= 1;
    selectBranch(index, index == previous);
    m_events.fireEvent(TabSelectionEvent {.index = index, .previousIndex = previous, .wasAtRoot = wasAtRoot});
}

void MainRouter::tabReselected(int index)
{
    if (!m_configuration.shellIndex() || !Branch::at(index))
        return;
    // Read before popToRoot empties the stack down to its root.
    const bool wasAtRoot = m_configuration.branches.at(index).size() <= 1;
    popToRoot(index);
    m_events.fireEvent(TabSelectionEvent {.index = index, .previousIndex = index, .wasAtRoot = wasAtRoot});
}

void MainRouter::pushPanel(const QString& location, const QVariant& extra, std::optional<int> panelDepth)
{
    navigate(location, extra, Origin::Inside,
        [this, panelDepth](const RouteChain& chain) { return pushedAsPanel(chain, panelDepth); });
}

std::optional<RouterConfiguration> MainRouter::pushedAsPanel(
    const RouteChain& chain, std::optional<int> panelDepth)
{
    // Routes not presented as panels are pushed as usual.
    if (chain.last().route->attributes.presentation != Presentation::Panel)
        return pushedOnto(m_configuration, chain);
    const Branch::Index branch = m_configuration.currentBranch;
    const RouteMatch* top = m_configuration.branchTop(branch);
    // When the shell is on top and the branch top is a full-screen page, the new panel takes that
    // page's place.
    const bool overFullScreen = !m_configuration.isEmpty() && m_configuration.entries.last().isShell() && top
        && top->route->attributes.presentation != Presentation::Panel;
    if (overFullScreen)
        return pushedOnto(withoutTop(m_configuration), chain);
    RouterConfiguration base = m_configuration;
    // From a panel, the new page becomes the panel right of it.
    if (panelDepth && base.startsWithShell() && base.branches.at(branch).size() > *panelDepth + 1)
        base = base.withoutBranchMatchesFrom(branch, *panelDepth + 1);
    return pushedOnto(base, chain);
}

void MainRouter::pushPanelFrom(QQuickItem* page, const QString& location, const QVariant& extra)
{
    // Outside any panel the depth is none, and the push lands on top.
    pushPanel(location, extra, PanelScope::maybeDepthOf(page));
}

void MainRouter::routeUrlFrom(QQuickItem* page, const QUrl& url)
{
    routeUrl(url, PanelScope::maybeDepthOf(page));
}

QString MainRouter::webLocation(const QUrl& url) const
{
    // A relative path, or a web link of the base's origin, becomes "/" + web host + path and
    // query, as in "/tags/x?p=2" under host h giving "/h/tags/x?p=2". Anything else gives an empty
    // string.
    if (isRelative(url))
        return u'/' + m_context.webHost + pathAndQuery(url);
    if (isWebScheme(url) && hasOriginOf(url, m_webBase))
        return u'/' + m_context.webHost + pathAndQuery(url);
    return {};
}

std::optional<RouteNavigation> MainRouter::canRoute(const QUrl& url) const
{
    const QString location = webLocation(url);
    if (location.isEmpty())
        return std::nullopt;
    logger().debug(QStringLiteral("canRoute: ") + location);
    // Only matches; redirects are not followed and no error handler runs. Only the first match's
    // name decides between going and pushing.
    const auto chain = matchLocation(m_routes, QUrl(location));
    if (!chain)
        return std::nullopt;
    return chain->first().route->name.startsWith(QStringLiteral("tab/")) ? RouteNavigation::Go
                                                                         : RouteNavigation::Push;
}

LinkOutcome MainRouter::routeUrl(const QUrl& url, std::optional<int> panelDepth)
{
    // A scheme that is neither http nor https, as in "mailto:", is refused unless the link is a
    // relative path.
    if (!isWebScheme(url) && !isRelative(url)) {
        const QString detail = QStringLiteral("Refused a link of the scheme \"%1\"").arg(url.scheme());
        logger().info(detail);
        emit refusedLink(
            url, Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::linkRefused(), detail));
        return LinkOutcome::Refused;
    }
    const auto navigation = canRoute(url);
    if (!navigation) {
        // A relative link with no route is made absolute against the web base before it goes to
        // the browser page.
        const QUrl address = isRelative(url) ? m_webBase.resolved(url) : url;
        push(launchUrlLocation(address.toString(QUrl::FullyEncoded)));
        return LinkOutcome::Browser;
    }
    const QString location = webLocation(url);
    logger().debug(QStringLiteral("routeUrl: ") + location);
    // Only pushes take the panel depth; a go replaces the branch's stack.
    if (*navigation == RouteNavigation::Push)
        pushPanel(location, {}, panelDepth);
    else
        go(location);
    return LinkOutcome::InApp;
}

void MainRouter::openExternalLink(const QUrl& url)
{
    // Links from outside go to their place and replace the stack of their branch.
    const auto goTo = [this](const RouteChain& chain) { return goneTo(chain); };
    // For the custom scheme, only its path decides. The widget's link is routed by path and query,
    // and three commands without routes go straight to handleUnmatched.
    if (url.scheme() == kCustomScheme) {
        const QString path = url.path();
        if (path == u"/widget/open")
            navigate(pathAndQuery(url), {}, Origin::Outside, goTo);
        else if (path == u"/compose" || path == u"/login_callback" || path == u"/switchTab")
            handleUnmatched(url, Origin::Outside);
        else
            logger().debug(QStringLiteral("Ignored the link command ") + path);
        return;
    }
    const QString location = webLocation(url);
    // Only absolute links of the web base's origin are followed from outside.
    if (location.isEmpty() || isRelative(url)) {
        logger().info(QStringLiteral("Ignored a link of the scheme \"%1\" opened with the application")
                          .arg(url.scheme()));
        return;
    }
    navigate(location, {}, Origin::Outside, goTo);
}

void MainRouter::handleUnmatched(const QUrl& location, Origin origin)
{
    const QString path = location.path();
    // "/compose" is honoured under any scheme, but the sign-in callback only under the custom
    // scheme.
    if (path == u"/compose") {
        composeFromSystem();
        return;
    }
    if (location.scheme() == kCustomScheme && path == u"/login_callback") {
        // The query carries the request token and its verifier.
        logger().debug(QStringLiteral("Sign-in callback ") + path);
        m_events.fireEvent(WebLoginEvent {.callback = location});
        return;
    }
    if (path == u"/switchTab") {
        switchTab(RouteQuery::of(location).text(QStringLiteral("tab")));
        return;
    }
    // A root or empty path, or any other custom-scheme path, is dropped without a log line.
    if (path.isEmpty() || path == u"/" || location.scheme() == kCustomScheme)
        return;
    logger().debug(
        QStringLiteral("Router onException %1, no route for the %2 location")
            .arg(path, origin == Origin::Outside ? QStringLiteral("outside") : QStringLiteral("inside")));
}

void MainRouter::switchTab(const QString& tab)
{
    // The tabs the home-screen widget and notifications ask for.
    static const QList<Branch::Index> kSwitchable {
        Branch::Home, Branch::Mentions, Branch::Account, Branch::PrivateMessages};
    // Tab names outside the list, or names that are no branch, are ignored.
    const std::optional<Branch::Index> branch = Branch::named(tab);
    if (branch && kSwitchable.contains(*branch))
        showTab(*branch);
}

void MainRouter::showTab(int index)
{
    // The multi-panel layout, when it has set a selector, chooses the branch itself.
    if (m_panelBranchSelector)
        m_panelBranchSelector(index);
    else
        tabTapped(index);
}

void MainRouter::composeFromSystem()
{
    const bool hasAccount = m_context.accounts.selected.has_value();
    // With nothing shown yet, and no account, the accounts page opens; with an account, the
    // compose location waits in the shared state while home opens.
    if (m_configuration.isEmpty()) {
        if (!hasAccount) {
            go(QStringLiteral("/accounts"));
            return;
        }
        // The shell opens the card once it stands.
        m_shared.pendingLocation = QStringLiteral("/compose/new");
        go(QStringLiteral("/home"));
        return;
    }
    // Nothing opens without an account or while a compose location is already shown.
    if (!hasAccount || location().startsWith(QStringLiteral("/compose")))
        return;
    push(QStringLiteral("/compose/new"));
}

void MainRouter::consumePendingLocation()
{
    if (!m_shared.pendingLocation)
        return;
    // The location is cleared before the push, so the push cannot consume it a second time.
    push(*std::exchange(m_shared.pendingLocation, std::nullopt));
}

void MainRouter::setPanelBranchSelector(std::function<void(int)> selector, const QObject* owner)
{
    m_panelBranchSelector = std::move(selector);
    m_panelBranchSelectorOwner = owner;
}

void MainRouter::clearPanelBranchSelector(const QObject* owner)
{
    // A selector set by another owner stays in place.
    if (m_panelBranchSelectorOwner != owner)
        return;
    m_panelBranchSelector = nullptr;
    m_panelBranchSelectorOwner = nullptr;
}

void MainRouter::setPageCache(PageSubtreeKeys* pageCache)
{
    // Held in a QPointer, so a destroyed cache reads as none and show commits without building.
    m_pageCache = pageCache;
}

} // namespace tavlo
