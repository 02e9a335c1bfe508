#pragma once

#include "shell/router/RouteMatch.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace tavlo {

// Finds the first route, depth first in declaration order, whose path takes
// the location's whole path and whose required query parameters are all
// present. Matches are keyed by their own place (the leaf by the location).
std::optional<RouteChain> matchLocation(const QList<RouteRef>& routes, const QUrl& location);

} // namespace tavlo
