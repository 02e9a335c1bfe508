#pragma once

#include "shell/theme/TavloTheme.h"

namespace tavlo {

// Where widgets get the palette roles of the theme they are drawn in.
class TavloPaletteContext {
public:
    TavloPaletteContext() = delete;

    // The theme's palette; the "Auto" palette of its scheme when it has none.
    static TavloPalette tavloPalette(const TavloTheme& theme);
};

} // namespace tavlo
