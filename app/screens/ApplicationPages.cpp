#include "shell/router/ApplicationPages.h"

#include "shell/router/PageCatalog.h"
#include "shell/router/SmallHolders.h"
#include "shell/router/TimelineHolders.h"

namespace tavlo {

void registerApplicationPages(PageCatalog& catalog)
{
    registerTimelineHolders(catalog);
    registerSmallHolders(catalog);
    // The pages, one registerPage line each, join here as they are built.
    catalog.registerPage(QStringLiteral("AccountPage"),
        QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/accounts/AccountPage.qml")));
}

} // namespace tavlo
