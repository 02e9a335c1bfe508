#pragma once

#include "shell/router/PageKind.h"
#include "shell/router/Presentation.h"

namespace tavlo {

// How a route's page is shown, which layouts and navigation read instead of
// looking at the location. The transition and the presentation are separate:
// the browser slides in like a panel yet fills the window.
struct RouteAttributes {
    PageKind kind = PageKind::Plain;
    Presentation presentation = Presentation::Panel;
    // The tab bar fades out while the page is the top of the current branch.
    bool hidesTabBar = false;
};

} // namespace tavlo
