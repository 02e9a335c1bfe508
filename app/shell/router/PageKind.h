#pragma once

namespace tavlo {

// How a route's page enters and leaves its stack.
enum class PageKind {
    // The theme's page transition: slides in from the right.
    Plain,
    // A 300 ms fade both ways.
    Fade,
    // A card rising over a dimmed barrier, leaving up or down.
    FloatingCard,
};

} // namespace tavlo
