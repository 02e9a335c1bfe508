/*
 * Gives a theme's palette, or its scheme's Auto palette when absent.
 */
#include "shell/theme/TavloPaletteContext.h"

namespace tavlo {

TavloPalette TavloPaletteContext::tavloPalette(const TavloTheme& theme)
{
    return theme.palette.value_or(TavloPalette::fromColorScheme(theme.colorScheme));
}

} // namespace tavlo
