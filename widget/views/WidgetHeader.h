#pragma once

#include "BrowseFeed.h"

#include <QString>

namespace tavlo {

// The header's title: the feed's title, else the query or user id of a
// search or user feed, else the widget's name ("Browse around").
QString displayTitle(const BrowseFeed& feed);

// The header's symbol by kind: "globe", "magnifyingglass" or "person.fill".
QString headerSymbol(WidgetSourceKind kind);

} // namespace tavlo
