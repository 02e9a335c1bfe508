#pragma once

namespace tavlo {

// Where a layout shows a route's page, apart from how it moves in.
enum class Presentation {
    // A page of a stack; a panel beside the others in the multi-panel layout.
    Panel,
    // The whole window: the gallery, the in-application browser. A panel
    // opened from it takes its place.
    FullScreen,
    // Over the pages under it, which stay visible behind a dimmed barrier:
    // the compose card.
    Overlay,
};

} // namespace tavlo
