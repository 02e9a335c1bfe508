#pragma once

#include "shell/theme/dynamic/TonalPalette.h"

#include "shell/theme/ColorScheme.h"

namespace tavlo::dynamic {

// The six tonal palettes a scheme variant draws from a source colour.
struct SchemePalettes {
    TonalPalette primary;
    TonalPalette secondary;
    TonalPalette tertiary;
    TonalPalette neutral;
    TonalPalette neutralVariant;
    TonalPalette error;

    static SchemePalettes forVariant(SchemeVariant variant, const Hct& source);
};

} // namespace tavlo::dynamic
