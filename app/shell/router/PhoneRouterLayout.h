#pragma once

#include "shell/router/MainRouter.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/router/RouteMatch.h"
#include "shell/router/RouteStackItem.h"
#include "shell/router/RouterConfiguration.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <array>

namespace tavlo {

// The phone layout of a router: one stack for the top-level pages, in which
// the shell is one page holding a stack per tab branch (the current one
// shown), the shell body slot over them and the tab bar slot at the bottom
// (faded out over a gallery or a conversation). It only places the page
// cache's items, so switching to another layout keeps every page.
class PhoneRouterLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::MainRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(tavlo::PageSubtreeKeys* pageCache READ pageCache WRITE setPageCache NOTIFY pageCacheChanged)
    Q_PROPERTY(QQuickItem* shellBody READ shellBody WRITE setShellBody NOTIFY shellBodyChanged)
    Q_PROPERTY(QQuickItem* tabBar READ tabBar WRITE setTabBar NOTIFY tabBarChanged)
    // The stack of the branch shown: what the tab bar's glass lies over.
    Q_PROPERTY(QQuickItem* currentStack READ currentStack NOTIFY currentStackChanged)
    // Set once a route inside the shell has shown, and kept: the shell's body
    // and tab bar are needed from then on.
    Q_PROPERTY(bool shellNeeded READ isShellNeeded NOTIFY shellNeededChanged)
    // Whether back() has a page to go back from: Escape and Alt+Left are the
    // page's own otherwise (the compose card, the gallery).
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    explicit PhoneRouterLayout(QQuickItem* parent = nullptr);
    ~PhoneRouterLayout() override;

    MainRouter* router() const { return m_router; }
    void setRouter(MainRouter* router);
    PageSubtreeKeys* pageCache() const { return m_pageCache; }
    void setPageCache(PageSubtreeKeys* pageCache);
    QQuickItem* shellBody() const { return m_shellBody; }
    void setShellBody(QQuickItem* body);
    QQuickItem* tabBar() const { return m_tabBar; }
    void setTabBar(QQuickItem* bar);
    QQuickItem* currentStack() const { return m_currentStack; }
    bool isShellNeeded() const { return m_shellNeeded; }
    bool canGoBack() const { return m_canGoBack; }

    // Escape, Alt+Left, the mouse's back button: the page under the current
    // branch's top page. False when there is none, or the top is not a plain
    // page of the branch.
    Q_INVOKABLE bool back();

    RouteStackItem& rootStack() { return *m_rootStack; }
    RouteStackItem& branchStack(Branch::Index branch) { return *m_branchStacks.at(branch); }

signals:
    void routerChanged();
    void pageCacheChanged();
    void shellBodyChanged();
    void tabBarChanged();
    void currentStackChanged();
    void shellNeededChanged();
    void canGoBackChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void showRouter();
    QList<StackPage> pagesOf(const QList<RouteMatch>& matches);
    void layoutShell();

    QPointer<MainRouter> m_router;
    QPointer<PageSubtreeKeys> m_pageCache;
    QPointer<QQuickItem> m_shellBody;
    QPointer<QQuickItem> m_tabBar;
    RouteStackItem* m_rootStack;
    QQuickItem* m_shell;
    std::array<RouteStackItem*, Branch::kCount> m_branchStacks {};
    RouteStackItem* m_currentStack = nullptr;
    bool m_shellNeeded = false;
    bool m_canGoBack = false;
    QPropertyAnimation m_tabBarFade;
    QMetaObject::Connection m_routerConnection;
};

} // namespace tavlo
