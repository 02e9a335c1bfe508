#pragma once

#include "shell/panels/PanelEntry.h"
#include "shell/router/Branch.h"
#include "shell/router/RouteMatch.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <array>

namespace tavlo {

class MainRouter;
class PageSubtreeKeys;
class RouteStackItem;
class SlidingPanelStack;

// The multi-panel layout of a router: the sidebar at the left and, over the
// whole width (so panels may slide over the sidebar), the current branch's
// pages side by side as sliding panels, one stack per branch; full-screen
// pages of the branch (the gallery) cover the panels, and top-level pages
// (the compose card, the accounts page) stand over everything as in the
// phone layout. Each branch keeps the panels it showed last, including
// branches visited only in the phone layout, and it only places the page
// cache's items, so switching layouts keeps every page.
class TabletPanelContainer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::MainRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(tavlo::PageSubtreeKeys* pageCache READ pageCache WRITE setPageCache NOTIFY pageCacheChanged)
    Q_PROPERTY(QQuickItem* sidebar READ sidebar WRITE setSidebar NOTIFY sidebarChanged)
    // Laid over the panels: the window's drop target and its toasts.
    Q_PROPERTY(QQuickItem* shellBody READ shellBody WRITE setShellBody NOTIFY shellBodyChanged)
    // The look of one panel (SlidingPanel).
    Q_PROPERTY(QQmlComponent* panelDelegate READ panelDelegate WRITE setPanelDelegate NOTIFY panelDelegateChanged)
    Q_PROPERTY(QQuickItem* currentStack READ currentStack NOTIFY currentStackChanged)
    Q_PROPERTY(bool shellNeeded READ isShellNeeded NOTIFY shellNeededChanged)
    // Whether back() has something to go back from: Escape and Alt+Left are
    // the page's own otherwise (the compose card).
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY canGoBackChanged)

public:
    // The sidebar's width beside the panels.
    static constexpr double kSidebarWidth = 220;

    explicit TabletPanelContainer(QQuickItem* parent = nullptr);
    ~TabletPanelContainer() override;

    MainRouter* router() const { return m_router; }
    void setRouter(MainRouter* router);
    PageSubtreeKeys* pageCache() const { return m_pageCache; }
    void setPageCache(PageSubtreeKeys* pageCache);
    QQuickItem* sidebar() const { return m_sidebar; }
    void setSidebar(QQuickItem* sidebar);
    QQuickItem* shellBody() const { return m_shellBody; }
    void setShellBody(QQuickItem* body);
    QQmlComponent* panelDelegate() const { return m_panelDelegate; }
    void setPanelDelegate(QQmlComponent* component);
    QQuickItem* currentStack() const;
    bool isShellNeeded() const { return m_shellNeeded; }
    bool canGoBack() const { return m_canGoBack; }

    // The matches a branch shows as panels: from its root up to the first
    // that is not a plain page (a full-screen page covers the panels).
    static QList<RouteMatch> panelMatches(const QList<RouteMatch>& matches);
    // The panels the branch shows (or showed last).
    const QList<RouteMatch>& panelsOf(Branch::Index branch) const { return m_panelsByBranch.at(branch); }
    // Null for a branch that never had panels.
    SlidingPanelStack* stackOf(Branch::Index branch) const { return m_stacks.at(branch); }
    RouteStackItem& overlayStack() { return *m_overlays; }

    // A sidebar tab: shows the branch as it was left, or resets it to its
    // first page when it is the branch shown; tab listeners hear of it.
    Q_INVOKABLE void selectBranch(int index);
    // Escape, Alt+Left, the mouse's back button: closes the branch's
    // full-screen page, else goes back one panel. False when there is
    // nothing to go back from (one panel) or a page over the shell is shown.
    Q_INVOKABLE bool back();
    // Closes the panels above depth.
    Q_INVOKABLE void popToDepth(int depth);
    // Ctrl+Tab, Ctrl+Shift+Tab: the panel right or left of the top becomes the top.
    Q_INVOKABLE void moveActivePanel(int step);

signals:
    void routerChanged();
    void pageCacheChanged();
    void sidebarChanged();
    void shellBodyChanged();
    void panelDelegateChanged();
    void currentStackChanged();
    void shellNeededChanged();
    void canGoBackChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void showRouter();
    void rememberRecordedBranches();
    SlidingPanelStack& stackFor(Branch::Index branch);
    std::unique_ptr<QQuickItem> panelPage(Branch::Index branch, const PanelEntry& entry);
    void layoutBase();
    bool hasSomethingToGoBackFrom() const;

    QPointer<MainRouter> m_router;
    QPointer<PageSubtreeKeys> m_pageCache;
    QPointer<QQuickItem> m_sidebar;
    QPointer<QQuickItem> m_shellBody;
    QPointer<QQmlComponent> m_panelDelegate;
    RouteStackItem* m_rootStack;
    // What the shell's entry shows: the sidebar, the panels and the overlays.
    QQuickItem* m_base;
    RouteStackItem* m_overlays;
    std::array<QList<RouteMatch>, Branch::kCount> m_panelsByBranch;
    std::array<SlidingPanelStack*, Branch::kCount> m_stacks {};
    Branch::Index m_shownBranch = Branch::Home;
    bool m_shellNeeded = false;
    bool m_canGoBack = false;
    QMetaObject::Connection m_routerConnection;
};

} // namespace tavlo
