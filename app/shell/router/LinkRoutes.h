#pragma once

#include "shell/router/RouteDefinition.h"
#include "shell/router/RouteQuery.h"
#include "shell/router/RouteTableContext.h"

#include <QList>
#include <QString>

namespace tavlo {

// The routes of the service's web links, written "/" + web host + path: each
// sends the link on to the page it names, in the current tab where the page
// is a detail page; what the link was opened with (a status, the gallery's
// items, a user) goes along as the extra object. Then the widget's link "/widget/open".
QList<RouteRef> urlRoutes(const RouteTableContext& context);

// "/launchUrl" with the one query parameter "url".
QString launchUrlLocation(const QString& url);

// The search tab's results for the query, whatever characters it holds.
QString searchResultLocation(const QString& query);

// Where a widget's tap leads: a status in the tab, a saved search, a user in
// the tab, else the search page.
QString widgetTargetLocation(const RouteQuery& query, const QString& tabPath);

} // namespace tavlo
