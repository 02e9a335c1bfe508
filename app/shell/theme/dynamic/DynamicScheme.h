/*
 * Declares the colour roles and the scheme that resolves them. Roles serve as plain indices into
 * the scheme's tone cache. Spec and Pair are the private records spec() builds for each role. Spec
 * says where a role's tone starts and what it must contrast with; Pair ties together two roles
 * that are solved as one.
 */
#pragma once

#include "shell/theme/dynamic/SchemePalettes.h"

#include <array>
#include <optional>

namespace tavlo::dynamic {

enum class Role {
    Primary,
    OnPrimary,
    PrimaryContainer,
    OnPrimaryContainer,
    PrimaryFixed,
    PrimaryFixedDim,
    OnPrimaryFixed,
    OnPrimaryFixedVariant,
    Secondary,
    OnSecondary,
    SecondaryContainer,
    OnSecondaryContainer,
    SecondaryFixed,
    SecondaryFixedDim,
    OnSecondaryFixed,
    OnSecondaryFixedVariant,
    Tertiary,
    OnTertiary,
    TertiaryContainer,
    OnTertiaryContainer,
    TertiaryFixed,
    TertiaryFixedDim,
    OnTertiaryFixed,
    OnTertiaryFixedVariant,
    Error,
    OnError,
    ErrorContainer,
    OnErrorContainer,
    Surface,
    OnSurface,
    SurfaceDim,
    SurfaceBright,
    SurfaceContainerLowest,
    SurfaceContainerLow,
    SurfaceContainer,
    SurfaceContainerHigh,
    SurfaceContainerHighest,
    OnSurfaceVariant,
    Outline,
    OutlineVariant,
    Shadow,
    Scrim,
    InverseSurface,
    InverseOnSurface,
    InversePrimary,
    SurfaceTint,
};
// Counts the roles only while SurfaceTint stays the last enumerator; a role added after it would
// index past m_tones.
inline constexpr int roleCount = static_cast<int>(Role::SurfaceTint) + 1;

// One source colour's scheme: each role is a tone of one of the variant's
// palettes, moved where needed until it contrasts enough with the role it
// sits on, and kept a set distance from its partner (a container and its
// accent, a fixed colour and its dim twin).
class DynamicScheme {
public:
    DynamicScheme(QRgb source, SchemeVariant variant, bool dark);

    QRgb argb(Role role) const;

private:
    // Nearer keeps a nearer the background in both modes. Lighter makes a the lighter role, so
    // which of the two is nearer flips with the mode.
    enum class Polarity { Nearer, Lighter };
    struct Pair {
        Role a;
        Role b;
        // Smallest tone gap kept between the pair, measured away from the background.
        double delta;
        Polarity polarity;
        // When only the farther tone falls in 50–59, true moves both tones out of the band and
        // false moves only the farther one.
        bool stayTogether;
    };
    struct Spec {
        Spec(const TonalPalette* palette, double tone, bool isBackground = false,
            std::optional<Role> background = {}, std::optional<Role> secondBackground = {},
            double contrast = 1.0, std::optional<Pair> pair = {})
            : palette(palette)
            , tone(tone)
            , isBackground(isBackground)
            , background(background)
            , secondBackground(secondBackground)
            , contrast(contrast)
            , pair(pair)
        {
        }

        // Points into the owning scheme's m_palettes.
        const TonalPalette* palette;
        double tone;
        bool isBackground;
        std::optional<Role> background;
        std::optional<Role> secondBackground;
        // A ratio for contrastOfTones and foregroundTone; it is only checked when background is
        // set.
        double contrast;
        std::optional<Pair> pair;
    };

    Spec spec(Role role) const;
    double tone(Role role) const;
    double resolve(Role role) const;
    double resolvePair(Role role, const Spec& spec) const;
    double resolveAlone(const Spec& spec) const;
    Role highestSurface() const;
    bool faithful() const;
    bool monochrome() const;
    double byMode(double light, double dark) const { return m_dark ? dark : light; }

    Hct m_source;
    SchemeVariant m_variant;
    bool m_dark;
    SchemePalettes m_palettes;
    // Filled on first request by tone(); mutable so that const lookups can store their results.
    mutable std::array<std::optional<double>, roleCount> m_tones;
};

} // namespace tavlo::dynamic
