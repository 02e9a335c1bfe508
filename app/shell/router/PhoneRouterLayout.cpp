/*
 * Places a router's pages for the phone. showRouter runs on each router change and when the cache
 * or tab bar is set. It maps the configuration's top-level entries onto the root stack and each
 * branch's matches onto that branch's stack inside the shell item, taking page items from the page
 * cache and using the shell item for shell matches. It also tracks the current branch stack,
 * whether back() can pop and whether the shell was ever needed, and it fades the tab bar.
 * layoutShell sizes the shell's children to the shell.
 */
#include "shell/router/PhoneRouterLayout.h"

#include "shell/router/MainRouter.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/router/Presentation.h"

namespace tavlo {
namespace {

constexpr int kTabBarFadeMs = 300;

// A plain page of the current branch lies over another: a page over the
// whole shell (the compose card) or a full-screen one (the gallery) closes
// its own way.
bool hasPageBelowTop(const RouterConfiguration& configuration)
{
    // Example: shell on top, current branch [timeline, thread] with thread presented as Panel
    // gives true; a one-page branch gives false.
    if (configuration.isEmpty() || !configuration.entries.last().isShell())
        return false;
    const QList<RouteMatch>& stack = configuration.branches.at(configuration.currentBranch);
    return stack.size() >= 2 && stack.last().route
        && stack.last().route->attributes.presentation == Presentation::Panel;
}

} // namespace

PhoneRouterLayout::PhoneRouterLayout(QQuickItem* parent)
    : QQuickItem(parent)
    , m_rootStack(new RouteStackItem(this))
    , m_shell(new QQuickItem)
{
    // Owned here whichever stack shows it.
    m_shell->setParent(this);
    // The branch stacks are children of the shell, so they go wherever a stack places the shell.
    for (auto& stack : m_branchStacks)
        stack = new RouteStackItem(m_shell);
    connect(m_shell, &QQuickItem::widthChanged, this, &PhoneRouterLayout::layoutShell);
    connect(m_shell, &QQuickItem::heightChanged, this, &PhoneRouterLayout::layoutShell);
    m_tabBarFade.setPropertyName("opacity");
    m_tabBarFade.setDuration(kTabBarFadeMs);
    m_tabBarFade.setEasingCurve(QEasingCurve::InOutQuad);
}

PhoneRouterLayout::~PhoneRouterLayout() = default;

void PhoneRouterLayout::setRouter(MainRouter* router)
{
    if (m_router == router)
        return;
    disconnect(m_routerConnection);
    m_router = router;
    if (router)
        m_routerConnection = connect(router, &MainRouter::changed, this, &PhoneRouterLayout::showRouter);
    showRouter();
    emit routerChanged();
}

bool PhoneRouterLayout::back()
{
    // A pop is tried only when hasPageBelowTop holds.
    return m_router && hasPageBelowTop(m_router->configuration()) && m_router->pop();
}

void PhoneRouterLayout::setPageCache(PageSubtreeKeys* pageCache)
{
    if (m_pageCache == pageCache)
        return;
    m_pageCache = pageCache;
    showRouter();
    emit pageCacheChanged();
}

void PhoneRouterLayout::setShellBody(QQuickItem* body)
{
    if (m_shellBody == body)
        return;
    m_shellBody = body;
    if (body) {
        body->setParentItem(m_shell);
        // The body sits at z 1 and the tab bar at z 2, so both lie over the branch stacks.
        body->setZ(1);
    }
    layoutShell();
    emit shellBodyChanged();
}

void PhoneRouterLayout::setTabBar(QQuickItem* bar)
{
    if (m_tabBar == bar)
        return;
    m_tabBar = bar;
    m_tabBarFade.setTargetObject(bar);
    if (bar) {
        bar->setParentItem(m_shell);
        bar->setZ(2);
        connect(bar, &QQuickItem::heightChanged, this, &PhoneRouterLayout::layoutShell);
    }
    layoutShell();
    showRouter();
    emit tabBarChanged();
}

QList<StackPage> PhoneRouterLayout::pagesOf(const QList<RouteMatch>& matches)
{
    QList<StackPage> pages;
    for (const RouteMatch& match : matches) {
        if (match.isShell()) {
            pages.append(StackPage {.key = match.pageKey, .item = m_shell});
            continue;
        }
        // of() builds a missing page synchronously. A match whose page cannot be made is left out,
        // so the list can be shorter than the matches.
        CachedPage* page = m_pageCache ? m_pageCache->of(match) : nullptr;
        if (page && page->item)
            pages.append(
                StackPage {.key = match.pageKey, .item = page->item, .attributes = match.route->attributes});
    }
    return pages;
}

void PhoneRouterLayout::showRouter()
{
    // Nothing is shown until both are set; each setter calls here again.
    if (!m_router || !m_pageCache)
        return;
    const RouterConfiguration& configuration = m_router->configuration();
    for (int branch = 0; branch < Branch::kCount; ++branch) {
        m_branchStacks.at(branch)->setPages(pagesOf(configuration.branches.at(branch)));
        // Every branch stack keeps its pages; only the current one is visible.
        m_branchStacks.at(branch)->setVisible(branch == configuration.currentBranch);
    }
    if (RouteStackItem* current = m_branchStacks.at(configuration.currentBranch); current != m_currentStack) {
        m_currentStack = current;
        emit currentStackChanged();
    }
    // popConfig lets the root stack fix each leaving card's direction.
    m_rootStack->setPages(pagesOf(configuration.entries), &m_router->popConfig());
    if (const bool canGoBack = hasPageBelowTop(configuration); canGoBack != m_canGoBack) {
        m_canGoBack = canGoBack;
        emit canGoBackChanged();
    }
    // With no shell entry the shell is detached from its parent item. shellNeeded is never reset.
    if (!configuration.shellIndex())
        m_shell->setParentItem(nullptr);
    else if (!m_shellNeeded) {
        m_shellNeeded = true;
        emit shellNeededChanged();
    }

    if (m_tabBar) {
        const bool hidden = m_router->isTabBarHidden();
        m_tabBar->setEnabled(!hidden);
        const qreal target = hidden ? 0 : 1;
        // Comparing end values keeps an unchanged state from restarting the fade. Starting from
        // the current opacity lets a reversed fade continue from where it is.
        if (m_tabBarFade.endValue() != target) {
            m_tabBarFade.stop();
            m_tabBarFade.setStartValue(m_tabBar->opacity());
            m_tabBarFade.setEndValue(target);
            m_tabBarFade.start();
        }
    }
}

void PhoneRouterLayout::layoutShell()
{
    const QSizeF size = m_shell->size();
    for (RouteStackItem* stack : m_branchStacks)
        stack->setSize(size);
    if (m_shellBody)
        m_shellBody->setSize(size);
    if (m_tabBar) {
        m_tabBar->setWidth(size.width());
        // This pins the bar to the bottom: a shell 800 high and a bar 56 high give y 744.
        m_tabBar->setY(size.height() - m_tabBar->height());
    }
}

void PhoneRouterLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_rootStack->setSize(newGeometry.size());
}

} // namespace tavlo
