#pragma once

#include "shell/router/RouteDefinition.h"
#include "shell/router/RouteTableContext.h"

#include <QList>
#include <QString>

namespace tavlo {

// The routes of one router, in matching order: "/accounts", "/drafts",
// "/filter", "/console" (the log console), "/filter/status" (with the status
// handed along), "/launchUrl", "/trimmer", the compose card (with an account
// selected and the account list not empty), the shell of six tab branches (with an account selected)
// and the link routes. The context must outlive the routes.
QList<RouteRef> routerRoutes(const RouteTableContext& context);

// The fourteen detail routes under every branch, named branch + "/" + path.
QList<RouteRef> commonRoutes(const QString& branch, const RouteTableContext& context);

} // namespace tavlo
