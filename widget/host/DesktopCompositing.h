#pragma once

namespace tavlo {

// Whether the desktop blends see-through windows with what lies under them.
// On X11 only while a compositing manager owns the screen's _NET_WM_CM_S
// selection; elsewhere (Wayland) always.
bool desktopComposites();

} // namespace tavlo
