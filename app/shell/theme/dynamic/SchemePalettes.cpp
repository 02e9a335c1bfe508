/*
 * Builds the six tonal palettes of a colour scheme from one source colour. Each variant gives
 * every palette a hue and a chroma: most hold the source hue at a fixed chroma, some turn the hue
 * by a fixed amount, and some turn it by an amount looked up from where the source hue falls on a
 * table. Fidelity and Content keep the source's own chroma and take their tertiary colour from
 * ColorTemperature. Every variant shares the same error palette.
 */
#include "shell/theme/dynamic/SchemePalettes.h"

#include "shell/theme/dynamic/ColorMath.h"
#include "shell/theme/dynamic/ColorTemperature.h"
#include "shell/theme/dynamic/DislikedColors.h"

#include <algorithm>
#include <array>

namespace tavlo::dynamic {

namespace {

// Hue turns that depend on where the source hue falls: between hues[i] and
// hues[i + 1] (exclusive) it turns by turns[i].
template<std::size_t N>
double turnedHue(double hue, const std::array<double, N>& hues, const std::array<double, N>& turns)
{
    // Only the first N - 1 turns are ever read. With the vibrant table, hue 50 lies between 41 and
    // 61 (i = 1), so the secondary turn gives 65 and the tertiary turn gives 80.
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (hues[i] < hue && hue < hues[i + 1])
            return sanitizeDegrees(hue + turns[i]);
    // A hue that sits exactly on a table entry, such as 41, or outside the table falls through
    // unturned.
    return hue;
}

// Each hue table is paired with the turn tables that follow it, index for index.
constexpr std::array<double, 9> vibrantHues {0, 41, 61, 101, 131, 181, 251, 301, 360};
constexpr std::array<double, 9> vibrantSecondaryTurns {18, 15, 10, 12, 15, 18, 15, 12, 12};
constexpr std::array<double, 9> vibrantTertiaryTurns {35, 30, 20, 25, 30, 35, 30, 25, 25};

constexpr std::array<double, 9> expressiveHues {0, 21, 51, 121, 151, 191, 271, 321, 360};
constexpr std::array<double, 9> expressiveSecondaryTurns {45, 95, 45, 20, 45, 90, 45, 45, 45};
constexpr std::array<double, 9> expressiveTertiaryTurns {120, 120, 20, 45, 20, 15, 20, 120, 120};

// Hue and chroma of the source's error palette: a red that every variant shares.
constexpr TonalPalette errorPalette {25.0, 84.0};

// The variants that keep the source's own chroma.
SchemePalettes faithful(const Hct& source, const Hct& tertiary)
{
    // Secondary keeps whichever chroma is higher, source minus 32 or half the source. Chroma 80
    // gives max(48, 40) = 48, and chroma 40 gives max(8, 20) = 20. Neutral 80 / 8 gives 10, and
    // neutral variant gives 14.
    const double hue = source.hue();
    const double chroma = source.chroma();
    return {
        .primary = {hue, chroma},
        .secondary = {hue, std::max(chroma - 32.0, chroma * 0.5)},
        .tertiary = TonalPalette::of(fixIfDisliked(tertiary)),
        .neutral = {hue, chroma / 8.0},
        .neutralVariant = {hue, chroma / 8.0 + 4.0},
        .error = errorPalette,
    };
}

} // namespace

SchemePalettes SchemePalettes::forVariant(SchemeVariant variant, const Hct& source)
{
    const double hue = source.hue();
    switch (variant) {
    case SchemeVariant::TonalSpot:
        return {{hue, 36.0}, {hue, 16.0}, {sanitizeDegrees(hue + 60.0), 24.0}, {hue, 6.0}, {hue, 8.0},
            errorPalette};
    case SchemeVariant::Fidelity:
        return faithful(source, ColorTemperature(source).complement());
    case SchemeVariant::Monochrome:
        return {{hue, 0.0}, {hue, 0.0}, {hue, 0.0}, {hue, 0.0}, {hue, 0.0}, errorPalette};
    case SchemeVariant::Neutral:
        return {{hue, 12.0}, {hue, 8.0}, {hue, 16.0}, {hue, 2.0}, {hue, 2.0}, errorPalette};
    case SchemeVariant::Vibrant:
        return {{hue, 200.0}, {turnedHue(hue, vibrantHues, vibrantSecondaryTurns), 24.0},
            {turnedHue(hue, vibrantHues, vibrantTertiaryTurns), 32.0}, {hue, 10.0}, {hue, 12.0},
            errorPalette};
    case SchemeVariant::Expressive:
        return {{sanitizeDegrees(hue + 240.0), 40.0},
            {turnedHue(hue, expressiveHues, expressiveSecondaryTurns), 24.0},
            {turnedHue(hue, expressiveHues, expressiveTertiaryTurns), 32.0},
            {sanitizeDegrees(hue + 15.0), 8.0}, {sanitizeDegrees(hue + 15.0), 12.0}, errorPalette};
    case SchemeVariant::Content:
        return faithful(source, ColorTemperature(source).analogous(3, 6)[2]);
    case SchemeVariant::Rainbow:
        return {{hue, 48.0}, {hue, 16.0}, {sanitizeDegrees(hue + 60.0), 24.0}, {hue, 0.0}, {hue, 0.0},
            errorPalette};
    case SchemeVariant::FruitSalad:
        return {{sanitizeDegrees(hue - 50.0), 48.0}, {sanitizeDegrees(hue - 50.0), 36.0}, {hue, 36.0},
            {hue, 10.0}, {hue, 16.0}, errorPalette};
    }
    // A value outside the listed enumerators falls back to TonalSpot. TonalSpot returns directly,
    // so this recursion runs only once.
    return forVariant(SchemeVariant::TonalSpot, source);
}

} // namespace tavlo::dynamic
