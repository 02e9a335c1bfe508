#pragma once

#include "shell/router/RouteDefinition.h"
#include "shell/router/RouteTableContext.h"

namespace tavlo {

// "/compose/:type", the compose card: "new", "draft" (extra: a Draft),
// "reply" and "repost" (extra: the Status), "media" (extra: a list of
// DroppedMedia). A type whose extra object is missing or of another type,
// as a link from outside may bring, opens as "new" with the texts it has.
RouteRef composeRoute(const RouteTableContext& context);

} // namespace tavlo
