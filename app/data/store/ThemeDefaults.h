#pragma once

namespace tavlo {

// Which engine colours the themes; stored by index under "theme-engine".
enum class TavloThemeEngine {
    // Colours generated from the seed colour and the scheme variant.
    Auto = 0,
    // One of the fixed palettes.
    Tavlo = 1,
};

// The id of the default palette "Clean": the default of "theme-palette-id"
// and the fallback for an unknown stored id.
inline constexpr auto kDefaultPaletteId = "me.orvane.Corvelle.palette.clean";

// Hexadecimal ARGB, the default of "theme-seed-color".
inline constexpr auto kDefaultSeedColor = "FF00CCFF";

} // namespace tavlo
