#pragma once

#include "shell/router/RouterAccounts.h"
#include "shell/router/RouterSharedState.h"

#include <QString>

#include <functional>

namespace tavlo {

// What the route table's routes read while they match and build: the
// account state, the values shared between routers, the service's web host
// (the first segment of the link routes), the current tab's path and the
// repost-text setting.
struct RouteTableContext {
    RouterAccounts accounts;
    RouterSharedState* shared = nullptr;
    QString webHost;
    std::function<QString()> currentTabPath;
    std::function<bool()> fullRepostTextSetting;
};

} // namespace tavlo
