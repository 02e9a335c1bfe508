#include "shell/router/ApplicationPages.h"

#include "shell/router/PageCatalog.h"
#include "shell/router/SmallHolders.h"
#include "shell/router/TimelineHolders.h"

namespace tavlo {
namespace {

QUrl screen(const char* path)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/") + QLatin1String(path));
}

} // namespace

void registerApplicationPages(PageCatalog& catalog)
{
    registerTimelineHolders(catalog);
    registerSmallHolders(catalog);
    catalog.registerPage(QStringLiteral("AccountPage"), screen("accounts/AccountPage.qml"));
    catalog.registerPage(QStringLiteral("TimelinePage"), screen("timeline/TimelinePage.qml"));
}

} // namespace tavlo
