#pragma once

#include "screens/browser/BrowserController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

class ExternalApps;

// What CustomInAppBrowser.qml is made with: the router (which closes it)
// and the browser's state and decisions, handing links of other schemes to
// the applications given.
class BrowserPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::BrowserController* browser MEMBER m_browser CONSTANT)

public:
    BrowserPageObject(const BrowserPageRequest& request, const PageContext& context, ExternalApps& apps);

private:
    MainRouter* m_router;
    BrowserController* m_browser;
};

} // namespace tavlo
