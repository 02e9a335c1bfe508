/*
 * Turns a seed colour into a full ColorScheme. A dynamic scheme is built from the seed, the
 * variant and whether the result is dark. Each of its roles is then read as an ARGB value and
 * copied into the matching field, the optional fixed-accent fields included.
 */
#include "shell/theme/SeededColorScheme.h"

#include "shell/theme/dynamic/DynamicScheme.h"

namespace tavlo {

ColorScheme seededColorScheme(const QColor& seed, SchemeVariant variant, Brightness brightness)
{
    // rgb() gives the seed as an opaque ARGB value; the brightness becomes a dark flag.
    const dynamic::DynamicScheme scheme(seed.rgb(), variant, brightness == Brightness::Dark);
    // fromRgb drops the alpha of each role's value, so every colour comes out opaque.
    auto color = [&](dynamic::Role role) { return QColor::fromRgb(scheme.argb(role)); };
    using dynamic::Role;
    ColorScheme out;
    out.brightness = brightness;
    out.primary = color(Role::Primary);
    out.onPrimary = color(Role::OnPrimary);
    out.primaryContainer = color(Role::PrimaryContainer);
    out.onPrimaryContainer = color(Role::OnPrimaryContainer);
    // Set here for every seeded scheme; schemes made from a palette leave these fields empty.
    out.primaryFixed = color(Role::PrimaryFixed);
    out.primaryFixedDim = color(Role::PrimaryFixedDim);
    out.onPrimaryFixed = color(Role::OnPrimaryFixed);
    out.onPrimaryFixedVariant = color(Role::OnPrimaryFixedVariant);
    out.secondary = color(Role::Secondary);
    out.onSecondary = color(Role::OnSecondary);
    out.secondaryContainer = color(Role::SecondaryContainer);
    out.onSecondaryContainer = color(Role::OnSecondaryContainer);
    out.secondaryFixed = color(Role::SecondaryFixed);
    out.secondaryFixedDim = color(Role::SecondaryFixedDim);
    out.onSecondaryFixed = color(Role::OnSecondaryFixed);
    out.onSecondaryFixedVariant = color(Role::OnSecondaryFixedVariant);
    out.tertiary = color(Role::Tertiary);
    out.onTertiary = color(Role::OnTertiary);
    out.tertiaryContainer = color(Role::TertiaryContainer);
    out.onTertiaryContainer = color(Role::OnTertiaryContainer);
    out.tertiaryFixed = color(Role::TertiaryFixed);
    out.tertiaryFixedDim = color(Role::TertiaryFixedDim);
    out.onTertiaryFixed = color(Role::OnTertiaryFixed);
    out.onTertiaryFixedVariant = color(Role::OnTertiaryFixedVariant);
    out.error = color(Role::Error);
    out.onError = color(Role::OnError);
    out.errorContainer = color(Role::ErrorContainer);
    out.onErrorContainer = color(Role::OnErrorContainer);
    out.surface = color(Role::Surface);
    out.onSurface = color(Role::OnSurface);
    out.surfaceDim = color(Role::SurfaceDim);
    out.surfaceBright = color(Role::SurfaceBright);
    out.surfaceContainerLowest = color(Role::SurfaceContainerLowest);
    out.surfaceContainerLow = color(Role::SurfaceContainerLow);
    out.surfaceContainer = color(Role::SurfaceContainer);
    out.surfaceContainerHigh = color(Role::SurfaceContainerHigh);
    out.surfaceContainerHighest = color(Role::SurfaceContainerHighest);
    out.onSurfaceVariant = color(Role::OnSurfaceVariant);
    out.outline = color(Role::Outline);
    out.outlineVariant = color(Role::OutlineVariant);
    out.shadow = color(Role::Shadow);
    out.scrim = color(Role::Scrim);
    out.inverseSurface = color(Role::InverseSurface);
    // The role's name differs from the field's name, but both mean the text drawn on the inverse
    // surface.
    out.onInverseSurface = color(Role::InverseOnSurface);
    out.inversePrimary = color(Role::InversePrimary);
    out.surfaceTint = color(Role::SurfaceTint);
    return out;
}

} // namespace tavlo
