#pragma once

namespace tavlo {

// How a route's page enters and leaves, and where a layout places it.
enum class PageKind {
    // The theme's page transition; a panel in the multi-panel layout.
    Plain,
    // A 300 ms fade both ways; shown full screen over the panels.
    Fade,
    // The compose card over a dimmed barrier; full screen over everything.
    FloatingCard,
};

} // namespace tavlo
