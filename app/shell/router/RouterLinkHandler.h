#pragma once

#include "shell/router/MainRouter.h"
#include "shell/ui/text/LinkActivationHandler.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace tavlo {

// Taps on status text and alert links, opened by the router from the page
// that shows them (so from its panel in the multi-panel layout).
class RouterLinkHandler : public LinkActivationHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::MainRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY pageChanged)

public:
    using LinkActivationHandler::LinkActivationHandler;

    MainRouter* router() const { return m_router; }
    void setRouter(MainRouter* router);
    QQuickItem* page() const { return m_page; }
    void setPage(QQuickItem* page);

    // Pushes the user's page unless the current tab shows that profile already.
    void openUserProfile(const QString& userId) override;
    void openWebPath(const QString& path) override;
    void routeUrl(const QUrl& url) override;

signals:
    void routerChanged();
    void pageChanged();

private:
    QPointer<MainRouter> m_router;
    QPointer<QQuickItem> m_page;
};

} // namespace tavlo
