#pragma once

#include "shell/router/RouteQuery.h"

#include <QString>
#include <QStringList>

namespace tavlo {

// The router location of a page of the service's web site, which the link
// routes take: "/<web host>/<segment>/…?<query>", every segment and query
// value percent-encoded. The web host is the router's.
QString webPageLocation(const QString& webHost, const QStringList& segments, const RouteQuery& query = {});

// The same for a decoded path of the web site, as a link names it ("/q/tea").
QString webPathLocation(const QString& webHost, const QString& path);

} // namespace tavlo
