#include "shell/router/ApplicationPages.h"

#include "screens/accounts/AccountPageObject.h"
#include "screens/compose/ComposePageObject.h"
#include "screens/timeline/TimelinePageObject.h"
#include "shell/router/PageCatalog.h"

namespace tavlo {
namespace {

QUrl screen(const char* path)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tavlo/screens/") + QLatin1String(path));
}

} // namespace

void registerApplicationPages(PageCatalog& catalog)
{
    catalog.registerPage<AccountPageRequest>(
        screen("accounts/AccountPage.qml"), [](const AccountPageRequest&, const PageContext& context) {
            return std::make_unique<AccountPageObject>(context);
        });
    catalog.registerPage<ComposePageRequest>(
        screen("compose/ComposePage.qml"), [](const ComposePageRequest& request, const PageContext& context) {
            return std::make_unique<ComposePageObject>(request, context);
        });
    catalog.registerPage<TimelinePageRequest>(screen("timeline/TimelinePage.qml"),
        [](const TimelinePageRequest& request, const PageContext& context) {
            return std::make_unique<TimelinePageObject>(request, context);
        });
}

} // namespace tavlo
