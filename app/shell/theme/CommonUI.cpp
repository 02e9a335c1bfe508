/*
 * Builds the application's themes from the theme settings. The palette engine takes the chosen
 * palette as it is; any other engine draws a Material scheme from the seed colour and derives a
 * palette from that scheme.
 */
#include "shell/theme/CommonUI.h"

#include "shell/theme/SeededColorScheme.h"
#include "shell/theme/TavloPalettes.h"

namespace tavlo {

TavloTheme CommonUI::lightTheme(const ThemeSettings& settings)
{
    return themeFor(settings, Brightness::Light);
}

TavloTheme CommonUI::darkTheme(const ThemeSettings& settings)
{
    return themeFor(settings, Brightness::Dark);
}

TavloTheme CommonUI::forcedDarkTheme(const ThemeSettings& settings)
{
    // The palette engine swaps in the palette's dark counterpart, while any other engine gives the
    // same result as darkTheme.
    if (settings.engine == TavloThemeEngine::Tavlo)
        return fromPalette(TavloPalettes::darkFor(settings.palette));
    return themeFor(settings, Brightness::Dark);
}

TavloTheme CommonUI::themeFor(const ThemeSettings& settings, Brightness brightness)
{
    if (settings.engine == TavloThemeEngine::Tavlo)
        return fromPalette(settings.palette);
    const ColorScheme scheme = seededColorScheme(settings.seedColor, settings.schemeVariant, brightness);
    // The palette is made from the scheme, so both halves of the theme agree.
    return {scheme, TavloPalette::fromColorScheme(scheme)};
}

TavloTheme CommonUI::fromPalette(const TavloPalette& palette)
{
    return {palette.toColorScheme(), palette};
}

} // namespace tavlo
