#pragma once

#include "shell/theme/dynamic/Hct.h"

namespace tavlo::dynamic {

// Every tone of one hue at one chroma (or as close as sRGB allows).
struct TonalPalette {
    double hue = 0.0;
    double chroma = 0.0;

    static TonalPalette of(const Hct& color) { return {color.hue(), color.chroma()}; }

    QRgb tone(double t) const { return solveHct(hue, chroma, t); }
    Hct hct(double t) const { return Hct::fromArgb(tone(t)); }
};

} // namespace tavlo::dynamic
