/*
 * Matches a location against the route tree depth first. Each route consumes a prefix of the
 * decoded segments and hands the rest to its children, until a route takes the last segment and
 * has a page or redirect. The first chain that succeeds in declaration order wins, and any failure
 * below a route makes the next sibling be tried. Shell routes consume nothing and only head the
 * chain.
 */
#include "shell/router/RouteMatcher.h"

namespace tavlo {
namespace {

struct Walk {
    QStringList segments;
    RouteQuery query;
    QString location;
};

bool hasRequiredQuery(const RouteDefinition& route, const RouteQuery& query)
{
    for (const QString& name : route.requiredQuery) {
        if (!query.contains(name))
            return false;
    }
    return true;
}

// Re-encodes the first count decoded segments: ["a b", "x"] with count 1 gives "/a%20b", and count
// 0 gives "/".
QString pathOf(const QStringList& segments, int count)
{
    QStringList encoded;
    for (int i = 0; i < count; ++i)
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(segments.at(i))));
    return u'/' + encoded.join(u'/');
}

std::optional<RouteChain> matchRoutes(const QList<RouteRef>& routes, const Walk& walk, int from);

std::optional<RouteChain> matchRoute(const RouteRef& route, const Walk& walk, int from)
{
    if (route->isShell) {
        auto rest = matchRoutes(route->children, walk, from);
        if (!rest)
            return std::nullopt;
        RouteMatch shell {.route = route, .location = walk.location, .pageKey = QStringLiteral("shell")};
        rest->prepend(shell);
        return rest;
    }
    // An absolute child pattern restarts at the first segment instead of continuing after its
    // parent.
    const int start = route->path.isAbsolute() ? 0 : from;
    const auto prefix = route->path.matchPrefix(walk.segments, start);
    if (!prefix)
        return std::nullopt;
    const int end = start + prefix->segmentCount;
    RouteMatch match {.route = route,
        .matchedLocation = pathOf(walk.segments, end),
        .location = walk.location,
        .parameters = prefix->parameters,
        .query = walk.query};
    // A route ends the chain only when it takes the last segment and can show or redirect; one
    // failing its required query or accepts check there is rejected. Example: for
    // "/home/userProfile?x=1", the leaf is keyed by the whole location, while the home route on
    // the way becomes "/home" with no query.
    if (end == walk.segments.size() && (route->page || route->redirect)) {
        match.pageKey = walk.location;
        if (!hasRequiredQuery(*route, walk.query) || (route->accepts && !route->accepts(match)))
            return std::nullopt;
        return RouteChain {match};
    }
    auto rest = matchRoutes(route->children, walk, end);
    if (!rest)
        return std::nullopt;
    // A route on the way shows its own place, not the leaf's.
    match.location = match.pageKey = match.matchedLocation;
    match.query = {};
    rest->prepend(match);
    return rest;
}

std::optional<RouteChain> matchRoutes(const QList<RouteRef>& routes, const Walk& walk, int from)
{
    for (const RouteRef& route : routes) {
        if (auto chain = matchRoute(route, walk, from))
            return chain;
    }
    return std::nullopt;
}

} // namespace

std::optional<RouteChain> matchLocation(const QList<RouteRef>& routes, const QUrl& location)
{
    Walk walk;
    // Splitting before decoding keeps an encoded "%2F" inside one segment.
    for (const QString& segment : location.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts))
        walk.segments.append(QUrl::fromPercentEncoding(segment.toUtf8()));
    walk.query = RouteQuery::of(location);
    walk.location = location.toString(QUrl::FullyEncoded);
    return matchRoutes(routes, walk, 0);
}

} // namespace tavlo
