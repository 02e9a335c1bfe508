#pragma once

#include "shell/router/PageRequests.h"
#include "shell/router/RouteAttributes.h"
#include "shell/router/RoutePattern.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

struct RouteMatch;
struct RouteDefinition;
using RouteRef = std::shared_ptr<const RouteDefinition>;

// One route of the router's tree. A route shows a page (page is set), sends
// the location on elsewhere (redirect is set), or groups the tab branches
// (isShell: no path of its own, its children are the branches).
struct RouteDefinition {
    QString name;
    RoutePattern path;
    // A location without all of these does not match the route.
    QStringList requiredQuery;
    // A location the route refuses does not match it; none accepts all.
    std::function<bool(const RouteMatch&)> accepts;
    RouteAttributes attributes;
    std::function<PageRequest(const RouteMatch&)> page;
    // The location to go to instead; none keeps this route.
    std::function<std::optional<QString>(const RouteMatch&)> redirect;
    bool isShell = false;
    QList<RouteRef> children;
};

// A route shown as its page; the page keeps its state, also across layouts.
std::shared_ptr<RouteDefinition> KeyedGoRoute(QString name, QString path,
    std::function<PageRequest(const RouteMatch&)> page, QList<RouteRef> children = {},
    QStringList requiredQuery = {}, RouteAttributes attributes = {});

// A route that only sends its locations on.
RouteRef RedirectRoute(
    QString name, QString path, std::function<std::optional<QString>(const RouteMatch&)> redirect);

} // namespace tavlo
