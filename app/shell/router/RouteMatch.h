#pragma once

#include "shell/router/PageRequests.h"
#include "shell/router/RouteDefinition.h"
#include "shell/router/RouteQuery.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace tavlo {

// A route matched by a location: where in the location it matched, its
// parameters, the location's query and extra object, and the key of the page
// shown for it. Matches from going to a location are keyed by their location,
// so going there again finds the same page; each push gets a key of its own.
struct RouteMatch {
    RouteRef route;
    // The part of the location's path up to this route: "/home/userProfile".
    QString matchedLocation;
    // The location this match shows: the whole location (path and query)
    // for the leaf, the matched path for the routes on the way to it.
    QString location;
    QHash<QString, QString> parameters;
    RouteQuery query;
    // An object in memory handed along with the location (a Status, a Draft,
    // the gallery's items...); checked by type where it is read.
    QVariant extra;
    QString pageKey;
    // What the match's page is built from, asked of its route when the
    // match entered the router.
    PageRequest request;

    QString parameter(const QString& name) const { return parameters.value(name); }
    bool isShell() const { return route && route->isShell; }
    bool showsPage() const { return route && bool(route->page); }
    // Same route, place, query and page: the same entry of a stack.
    bool sameEntry(const RouteMatch& other) const
    {
        return route == other.route && pageKey == other.pageKey && location == other.location;
    }
};

// The matches of one location from the top-level route to the leaf.
using RouteChain = QList<RouteMatch>;

} // namespace tavlo
