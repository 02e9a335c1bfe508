/*
 * Places the router's pages in the multi-panel layout. m_rootStack shows the top-level entries,
 * and m_base stands in for the shell entry, holding the sidebar, one SlidingPanelStack per branch
 * made on first need, the overlay stack and the shell body. On each router change, showRouter
 * records the current branch's leading panel matches in m_panelsByBranch and hands them to that
 * branch's stack as id and depth entries; the stack calls back into panelPage for each panel's
 * item, taken from the page cache. Going back is done by restoring a changed configuration in the
 * router, whose change signal then redraws everything.
 */
#include "shell/router/TabletPanelContainer.h"

#include "data/events/EventStreamService.h"
#include "shell/panels/SlidingPanelStack.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/router/PanelScope.h"
#include "shell/router/RouteStackItem.h"

namespace tavlo {
namespace {

// Holds one panel's page at the panel's size and tells it where it lies.
class PanelPageHolder : public QQuickItem {
public:
    // The attached PanelScope is created if missing, so the page can read its depth and branch
    // from its holder.
    PanelPageHolder(int depth, Branch::Index branch)
    {
        // Null only before the QML module is loaded, when no page can stand here.
        if (auto* scope = qobject_cast<PanelScope*>(qmlAttachedPropertiesObject<PanelScope>(this, true))) {
            scope->setDepth(depth);
            scope->setBranch(branch);
        }
    }

    void hold(QQuickItem* page)
    {
        // The cached item is shared with other stacks and layouts, so its parent, position, size,
        // visibility and opacity are all set here.
        m_page = page;
        page->setParentItem(this);
        page->setPosition({0, 0});
        page->setSize(size());
        page->setVisible(true);
        page->setOpacity(1);
    }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override
    {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        // The page is resized only while it still belongs to this holder; once another stack has
        // taken it, resizing would disturb that stack.
        if (m_page && m_page->parentItem() == this)
            m_page->setSize(newGeometry.size());
    }

private:
    QPointer<QQuickItem> m_page;
};

} // namespace

TabletPanelContainer::TabletPanelContainer(QQuickItem* parent)
    : QQuickItem(parent)
    , m_rootStack(new RouteStackItem(this))
    , m_base(new QQuickItem)
{
    // Owned here whichever stack shows it.
    m_base->setParent(this);
    // The overlays live inside m_base, so they move with the shell's entry in the root stack.
    m_overlays = new RouteStackItem(m_base);
    m_overlays->setZ(2);
    m_overlays->setVisible(false);
    // The gallery fades in over the panels and out again.
    m_overlays->setOverOtherContent(true);
    // Hiding waits for the transition to end, so emptying the overlays lets the fade-out play
    // before they disappear.
    connect(&m_overlays->transition(), &QAbstractAnimation::finished, this,
        [this] { m_overlays->setVisible(!m_overlays->pages().isEmpty()); });
    // m_base's size is set by the stack that shows it, so its children are laid out again on each
    // size change.
    connect(m_base, &QQuickItem::widthChanged, this, &TabletPanelContainer::layoutBase);
    connect(m_base, &QQuickItem::heightChanged, this, &TabletPanelContainer::layoutBase);
}

TabletPanelContainer::~TabletPanelContainer()
{
    // The router's selector captures this container and must not outlive it.
    if (m_router)
        m_router->clearPanelBranchSelector(this);
}

void TabletPanelContainer::setRouter(MainRouter* router)
{
    if (m_router == router)
        return;
    // The old router's change signal must stop reaching this container before the new one is
    // connected.
    disconnect(m_routerConnection);
    if (m_router)
        m_router->clearPanelBranchSelector(this);
    m_router = router;
    if (router) {
        m_routerConnection = connect(router, &MainRouter::changed, this, &TabletPanelContainer::showRouter);
        router->setPanelBranchSelector([this](int index) { selectBranch(index); }, this);
        // Picks up panels of branches shown before this container had the router, such as in the
        // phone layout.
        rememberRecordedBranches();
    }
    showRouter();
    emit routerChanged();
}

void TabletPanelContainer::setPageCache(PageSubtreeKeys* pageCache)
{
    if (m_pageCache == pageCache)
        return;
    m_pageCache = pageCache;
    showRouter();
    emit pageCacheChanged();
}

void TabletPanelContainer::setSidebar(QQuickItem* sidebar)
{
    if (m_sidebar == sidebar)
        return;
    m_sidebar = sidebar;
    if (sidebar) {
        // Stacking order inside m_base: sidebar 0, panel stacks 1, overlays 2, shell body 3.
        sidebar->setParentItem(m_base);
        sidebar->setZ(0);
    }
    layoutBase();
    emit sidebarChanged();
}

void TabletPanelContainer::setShellBody(QQuickItem* body)
{
    if (m_shellBody == body)
        return;
    m_shellBody = body;
    if (body) {
        body->setParentItem(m_base);
        body->setZ(3);
    }
    layoutBase();
    emit shellBodyChanged();
}

void TabletPanelContainer::setPanelDelegate(QQmlComponent* component)
{
    if (m_panelDelegate == component)
        return;
    m_panelDelegate = component;
    // Stacks made later get the delegate in stackFor.
    for (SlidingPanelStack* stack : m_stacks) {
        if (stack)
            stack->setPanelDelegate(component);
    }
    emit panelDelegateChanged();
}

QQuickItem* TabletPanelContainer::currentStack() const
{
    // Null while the shown branch never had panels.
    return m_stacks.at(m_shownBranch);
}

QList<RouteMatch> TabletPanelContainer::panelMatches(const QList<RouteMatch>& matches)
{
    QList<RouteMatch> panels;
    for (const RouteMatch& match : matches) {
        // Stops at the first match that is not a panel page: for [panel A, panel B, full-screen C,
        // panel D] the result is [A, B], and C and D are left for the overlays.
        if (!match.showsPage() || match.route->attributes.presentation != Presentation::Panel)
            break;
        panels.append(match);
    }
    return panels;
}

void TabletPanelContainer::rememberRecordedBranches()
{
    m_router->branchMatches().forEach([this](Branch::Index branch, const QList<RouteMatch>& matches) {
        // Only non-empty lists are stored, so a branch whose router stack has no panels keeps the
        // ones recorded before.
        if (QList<RouteMatch> panels = panelMatches(matches); !panels.isEmpty())
            m_panelsByBranch[branch] = std::move(panels);
    });
}

SlidingPanelStack& TabletPanelContainer::stackFor(Branch::Index branch)
{
    if (SlidingPanelStack* stack = m_stacks.at(branch))
        return *stack;
    // Created on first need, sized to m_base; later sizes come from layoutBase.
    auto* stack = new SlidingPanelStack(m_base);
    stack->setZ(1);
    stack->setSize(m_base->size());
    stack->setPanelDelegate(m_panelDelegate);
    stack->setBuilder([this, branch](const PanelEntry& entry) { return panelPage(branch, entry); });
    stack->setOnPopToDepth([this](int depth) { popToDepth(depth); });
    m_stacks[branch] = stack;
    return *stack;
}

std::unique_ptr<QQuickItem> TabletPanelContainer::panelPage(Branch::Index branch, const PanelEntry& entry)
{
    auto holder = std::make_unique<PanelPageHolder>(entry.depth, branch);
    // Without a cache the holder stays empty; it is also empty when no recorded match has the
    // panel's id or its page has no item.
    if (!m_pageCache)
        return holder;
    for (const RouteMatch& match : std::as_const(m_panelsByBranch.at(branch))) {
        if (match.pageKey != entry.id)
            continue;
        if (CachedPage* page = m_pageCache->of(match); page && page->item)
            holder->hold(page->item);
        break;
    }
    return holder;
}

void TabletPanelContainer::showRouter()
{
    if (!m_router || !m_pageCache)
        return;
    const RouterConfiguration& configuration = m_router->configuration();
    const Branch::Index current = configuration.currentBranch;
    // Without the shell at the bottom no branch shows panels; the empty list then leaves every
    // record as it was.
    const QList<RouteMatch> matches
        = configuration.startsWithShell() ? configuration.branches.at(current) : QList<RouteMatch> {};
    const QList<RouteMatch> panels = panelMatches(matches);
    if (!panels.isEmpty())
        m_panelsByBranch[current] = panels;

    for (int branch = 0; branch < Branch::kCount; ++branch) {
        const auto index = Branch::Index(branch);
        const QList<RouteMatch>& shown = m_panelsByBranch.at(index);
        // A branch that never had panels gets no stack.
        if (shown.isEmpty() && !m_stacks.at(index))
            continue;
        SlidingPanelStack& stack = stackFor(index);
        QList<PanelEntry> entries;
        for (int depth = 0; depth < shown.size(); ++depth)
            entries.append(PanelEntry {.id = shown.at(depth).pageKey, .depth = depth});
        stack.setPanels(entries);
        // Only the current branch's stack is visible; the others keep their panels hidden.
        stack.setVisible(index == current);
    }
    if (current != m_shownBranch) {
        m_shownBranch = current;
        emit currentStackChanged();
    }

    // The branch's full-screen pages over its panels.
    QList<StackPage> overlays;
    // The matches after the panels up to the first that shows no page; a match whose page has no
    // cached item is skipped without ending the list.
    for (const RouteMatch& match : matches.mid(panels.size())) {
        if (!match.showsPage())
            break;
        if (CachedPage* page = m_pageCache->of(match); page && page->item)
            overlays.append(
                StackPage {.key = match.pageKey, .item = page->item, .attributes = match.route->attributes});
    }
    // Shown at once when pages arrive; hidden again only when the transition ends.
    if (!overlays.isEmpty())
        m_overlays->setVisible(true);
    m_overlays->setPages(overlays);

    QList<StackPage> entries;
    for (const RouteMatch& match : configuration.entries) {
        if (match.isShell()) {
            // The shell's entry shows m_base, so the panels move in the root stack like any page.
            entries.append(StackPage {.key = match.pageKey, .item = m_base});
            continue;
        }
        if (CachedPage* page = m_pageCache->of(match); page && page->item)
            entries.append(
                StackPage {.key = match.pageKey, .item = page->item, .attributes = match.route->attributes});
    }
    m_rootStack->setPages(entries, &m_router->popConfig());
    // Without a shell m_base is detached; shellNeeded, once true, never goes back to false.
    if (!configuration.shellIndex())
        m_base->setParentItem(nullptr);
    else if (!m_shellNeeded) {
        m_shellNeeded = true;
        emit shellNeededChanged();
    }
    // Read after the overlays are set, since it depends on them.
    if (const bool canGoBack = hasSomethingToGoBackFrom(); canGoBack != m_canGoBack) {
        m_canGoBack = canGoBack;
        emit canGoBackChanged();
    }
}

void TabletPanelContainer::selectBranch(int index)
{
    const std::optional<Branch::Index> branch = Branch::at(index);
    if (!m_router || !branch)
        return;
    const int previous = m_router->currentBranch();
    // Whether the branch was at its root is known only before it changes.
    const bool wasAtRoot = m_panelsByBranch.at(*branch).size() < 2;
    // The second argument is true when the tab of the branch already shown is selected again.
    m_router->selectBranch(index, index == previous);
    m_router->events().fireEvent(
        TabSelectionEvent {.index = index, .previousIndex = previous, .wasAtRoot = wasAtRoot});
}

bool TabletPanelContainer::hasSomethingToGoBackFrom() const
{
    if (!m_router)
        return false;
    const RouterConfiguration& configuration = m_router->configuration();
    // A page over the whole shell (the compose card) decides its own way out.
    if (configuration.isEmpty() || !configuration.entries.last().isShell())
        return false;
    // Two panels in the current branch, or any overlay, give true; one panel and no overlay give
    // false.
    return !m_overlays->pages().isEmpty() || m_panelsByBranch.at(configuration.currentBranch).size() >= 2;
}

bool TabletPanelContainer::back()
{
    if (!hasSomethingToGoBackFrom())
        return false;
    // An overlay closes before any panel does.
    if (!m_overlays->pages().isEmpty())
        return m_router->pop();
    // Three panels give popToDepth(1), keeping depths 0 and 1.
    popToDepth(int(m_panelsByBranch.at(m_router->configuration().currentBranch).size()) - 2);
    return true;
}

void TabletPanelContainer::popToDepth(int depth)
{
    if (!m_router || depth < 0)
        return;
    const RouterConfiguration& configuration = m_router->configuration();
    const Branch::Index branch = configuration.currentBranch;
    // Nothing happens when the branch has no matches beyond depth: for depth 1 it needs at least 3
    // matches.
    if (!configuration.startsWithShell() || configuration.branches.at(branch).size() <= depth + 1)
        return;
    // The change signal of the router then calls showRouter, which updates the panels.
    m_router->restore(configuration.withoutBranchMatchesFrom(branch, depth + 1));
}

void TabletPanelContainer::moveActivePanel(int step)
{
    if (SlidingPanelStack* stack = m_stacks.at(m_shownBranch))
        stack->moveTop(step);
}

void TabletPanelContainer::layoutBase()
{
    const QSizeF size = m_base->size();
    if (m_sidebar) {
        m_sidebar->setPosition({0, 0});
        // The sidebar takes a fixed width at the left; the panel stacks and overlays span the
        // whole width over it.
        m_sidebar->setSize({kSidebarWidth, size.height()});
    }
    for (SlidingPanelStack* stack : m_stacks) {
        if (stack)
            stack->setSize(size);
    }
    m_overlays->setSize(size);
    if (m_shellBody) {
        m_shellBody->setPosition({0, 0});
        m_shellBody->setSize(size);
    }
}

void TabletPanelContainer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The root stack fills the container; m_base gets its size from the root stack that shows it.
    m_rootStack->setSize(newGeometry.size());
}

} // namespace tavlo
