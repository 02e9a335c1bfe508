/*
 * Builds the two common kinds of route. A page route gets its children, required query and
 * attributes. A redirect route gets only a name, path and redirect. Every other field keeps its
 * default, so neither is a shell and neither has an accepts check.
 */
#include "shell/router/RouteDefinition.h"

namespace tavlo {

std::shared_ptr<RouteDefinition> KeyedGoRoute(QString name, QString path,
    std::function<PageRequest(const RouteMatch&)> page, QList<RouteRef> children, QStringList requiredQuery,
    RouteAttributes attributes)
{
    auto route = std::make_shared<RouteDefinition>();
    route->name = std::move(name);
    route->path = RoutePattern(path);
    route->requiredQuery = std::move(requiredQuery);
    route->attributes = attributes;
    route->page = std::move(page);
    route->children = std::move(children);
    return route;
}

RouteRef RedirectRoute(
    QString name, QString path, std::function<std::optional<QString>(const RouteMatch&)> redirect)
{
    auto route = std::make_shared<RouteDefinition>();
    route->name = std::move(name);
    route->path = RoutePattern(path);
    route->redirect = std::move(redirect);
    return route;
}

} // namespace tavlo
