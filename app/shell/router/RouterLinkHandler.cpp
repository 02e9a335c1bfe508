/*
 * Forwards link taps to the router, naming the page they came from so the router opens them from
 * that page's place. Every action does nothing while no router is set.
 */
#include "shell/router/RouterLinkHandler.h"

#include "shell/router/RouterHelper.h"
#include "shell/router/WebPageLocation.h"

namespace tavlo {

void RouterLinkHandler::setRouter(MainRouter* router)
{
    if (m_router == router)
        return;
    m_router = router;
    emit routerChanged();
}

void RouterLinkHandler::setPage(QQuickItem* page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
}

void RouterLinkHandler::openUserProfile(const QString& userId)
{
    // An empty id, or the same profile already on the current tab's top, leaves the stack as it
    // is.
    if (!m_router || userId.isEmpty()
        || !RouterHelper::shouldPushUserProfile(*m_router, userId, m_router->selectedUserId()))
        return;
    m_router->pushPanelFrom(m_page, webPageLocation(m_router->webHost(), {userId}));
}

void RouterLinkHandler::openWebPath(const QString& path)
{
    if (m_router)
        m_router->pushPanelFrom(m_page, webPathLocation(m_router->webHost(), path));
}

void RouterLinkHandler::routeUrl(const QUrl& url)
{
    if (m_router)
        m_router->routeUrlFrom(m_page, url);
}

} // namespace tavlo
