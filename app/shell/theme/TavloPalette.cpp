/*
 * Holds a named palette: an identity, a brightness and one colour per role, stored by role index.
 * Palettes are made from hex text or from a ColorScheme, turned back into a ColorScheme, and
 * blended with each other for theme transitions. Hashing uses the identity alone.
 */
#include "shell/theme/TavloPalette.h"

#include "core/util/ColorAdjust.h"
#include "core/util/HexColor.h"

#include <QHashFunctions>

namespace tavlo {

namespace {

const QColor kMaterialOrange = QColor(0xFF, 0x98, 0x00);

// An invalid (default-constructed) colour is replaced by the fallback.
QColor orFallback(const QColor& colour, const QColor& fallback)
{
    return colour.isValid() ? colour : fallback;
}

} // namespace

TavloPalette::TavloPalette(Identity identity, Brightness brightness, const Colors& colors)
    : m_identity(std::move(identity))
    , m_brightness(brightness)
    , m_colors(colors)
{
}

TavloPalette TavloPalette::fromHex(Identity identity, Brightness brightness, const HexTexts& hex)
{
    Colors colors;
    for (std::size_t i = 0; i < kRoleCount; ++i) {
        const auto colour = HexColor::parse(QLatin1String(hex[i]));
        // A hex text that does not parse stops debug builds; other builds use black for that role.
        Q_ASSERT_X(colour, "TavloPalette::fromHex", hex[i]);
        colors[i] = colour.value_or(QColor(Qt::black));
    }
    return TavloPalette(std::move(identity), brightness, colors);
}

TavloPalette TavloPalette::fromColorScheme(const ColorScheme& scheme)
{
    Colors colors;
    const auto set
        = [&colors](Role role, const QColor& colour) { colors[static_cast<std::size_t>(role)] = colour; };
    set(Role::Tint, scheme.primary);
    set(Role::Background, scheme.surface);
    set(Role::SecondaryBackground, orFallback(scheme.surfaceContainer, scheme.surface));
    set(Role::Separator, orFallback(scheme.outlineVariant, scheme.onSurface));
    set(Role::TertiaryText, orFallback(scheme.tertiary, scheme.secondary));
    set(Role::Text, scheme.onSurface);
    set(Role::SecondaryText, scheme.secondary);
    set(Role::OnTint, scheme.onPrimary);
    set(Role::Mention, scheme.primary);
    set(Role::Link, scheme.secondary);
    set(Role::Tag, scheme.secondary);
    set(Role::Auxiliary, scheme.secondary);
    set(Role::Favorite, kMaterialOrange);
    // Every palette made from a scheme gets the automatic identity, whatever the scheme's colours.
    return TavloPalette({QLatin1String(kAutoId), QStringLiteral("Auto")}, scheme.brightness, colors);
}

QColor TavloPalette::surfaceStep(double t) const
{
    const QColor a = background();
    const QColor b = secondaryBackground();
    // Inside 0..1 the step blends background and secondary background; outside, b's (or a's) HSL
    // lightness is pushed further along the same difference. For example, lightnesses 0.9 and 0.8
    // give 0.7 at t 2 and 0.95 at t −0.5.
    if (t >= 0 && t <= 1)
        return ColorAdjust::blend(a, b, t);
    const double la = ColorAdjust::hslLightness(a);
    const double lb = ColorAdjust::hslLightness(b);
    const double d = lb - la;
    if (t > 1)
        return ColorAdjust::withHslLightness(b, lb + d * (t - 1));
    return ColorAdjust::withHslLightness(a, la + d * t);
}

ColorScheme TavloPalette::toColorScheme() const
{
    const bool dark = isDark();
    ColorScheme scheme;
    scheme.brightness = m_brightness;
    scheme.primary = tint();
    scheme.onPrimary = onTint();
    // The container is a blend of the tint and the background, weighted 0.6 in dark palettes and
    // 0.8 in light ones.
    scheme.primaryContainer = ColorAdjust::blend(tint(), background(), dark ? 0.6 : 0.8);
    scheme.onPrimaryContainer = text();
    scheme.secondary = secondaryText();
    scheme.onSecondary = text();
    scheme.secondaryContainer = secondaryBackground();
    scheme.onSecondaryContainer = text();
    scheme.tertiary = tertiaryText();
    scheme.onTertiary = text();
    scheme.tertiaryContainer = secondaryBackground();
    scheme.onTertiaryContainer = text();
    scheme.error = QColor(dark ? 0xF2B8B5 : 0xB3261E);
    scheme.onError = QColor(dark ? 0x601410 : 0xFFFFFF);
    scheme.errorContainer = QColor(dark ? 0x8C1D18 : 0xF9DEDC);
    scheme.onErrorContainer = QColor(dark ? 0xF9DEDC : 0x410E0B);
    scheme.surface = background();
    scheme.onSurface = text();
    // Light palettes darken surfaceDim by stepping past the containers; dark palettes lighten
    // surfaceBright the same way. The other one stays the background.
    scheme.surfaceDim = dark ? background() : surfaceStep(2.75);
    scheme.surfaceBright = dark ? surfaceStep(3.0) : background();
    // The container levels climb in half steps: lowest −0.5, low 0.5, the container itself 1, high
    // 1.5, highest 2.
    scheme.surfaceContainerLowest = surfaceStep(-0.5);
    scheme.surfaceContainerLow = surfaceStep(0.5);
    scheme.surfaceContainer = secondaryBackground();
    scheme.surfaceContainerHigh = surfaceStep(1.5);
    scheme.surfaceContainerHighest = surfaceStep(2.0);
    scheme.onSurfaceVariant = secondaryText();
    scheme.outline = separator();
    scheme.outlineVariant = separator();
    scheme.shadow = QColor(Qt::black);
    scheme.scrim = QColor(Qt::black);
    scheme.inverseSurface = text();
    scheme.onInverseSurface = background();
    scheme.inversePrimary = tint();
    scheme.surfaceTint = tint();
    return scheme;
}

TavloPalette TavloPalette::lerp(const TavloPalette& other, double t) const
{
    // Identity and brightness jump at the midpoint: below t 0.5 they stay this palette's, and from
    // 0.5 they are the other's. Only the colours blend smoothly.
    const TavloPalette& nearer = t < 0.5 ? *this : other;
    Colors colors;
    for (std::size_t i = 0; i < kRoleCount; ++i)
        colors[i] = ColorAdjust::blend(m_colors[i], other.m_colors[i], t);
    return TavloPalette(nearer.m_identity, nearer.m_brightness, colors);
}

size_t qHash(const TavloPalette& palette, size_t seed)
{
    // Palettes with the same id hash alike, whatever their colours.
    return qHash(palette.id(), seed);
}

} // namespace tavlo
