#pragma once

#include "shell/theme/ColorScheme.h"
#include "shell/theme/TavloPalette.h"

#include <optional>

namespace tavlo {

// A built theme: the colour scheme that every control reads, and the palette
// with the roles a scheme lacks. Every theme the application builds carries
// its palette; TavloPaletteContext covers one that does not.
struct TavloTheme {
    ColorScheme colorScheme;
    std::optional<TavloPalette> palette;

    bool operator==(const TavloTheme&) const = default;
};

} // namespace tavlo
