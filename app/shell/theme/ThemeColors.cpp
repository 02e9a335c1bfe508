/*
 * Holds the colours a theme shows. During a theme change it recomputes them for a point between
 * two themes and then emits one change signal.
 */
#include "shell/theme/ThemeColors.h"

#include "core/util/ColorAdjust.h"
#include "shell/theme/TavloPaletteContext.h"

namespace tavlo {

ThemeColors::ThemeColors(const TavloTheme& theme, QObject* parent)
    : QObject(parent)
    , m_scheme(theme.colorScheme)
    , m_palette(TavloPaletteContext::tavloPalette(theme))
{
}

void ThemeColors::showBetween(const TavloTheme& from, const TavloTheme& to, double t)
{
    const ColorScheme& a = from.colorScheme;
    const ColorScheme& b = to.colorScheme;
    // Starting from the nearer end means that the fields the role list skips, such as brightness,
    // switch at t 0.5, while the listed roles blend.
    ColorScheme scheme = t < 0.5 ? a : b;
#define TAVLO_BLEND_SCHEME_ROLE(role) scheme.role = ColorAdjust::blend(a.role, b.role, t);
    TAVLO_SCHEME_ROLES(TAVLO_BLEND_SCHEME_ROLE)
#undef TAVLO_BLEND_SCHEME_ROLE
    m_scheme = scheme;
    m_palette = TavloPaletteContext::tavloPalette(from).lerp(TavloPaletteContext::tavloPalette(to), t);
    emit colorsChanged();
}

} // namespace tavlo
