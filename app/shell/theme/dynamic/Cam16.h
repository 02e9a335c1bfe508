#pragma once

#include "shell/theme/dynamic/ColorMath.h"

namespace tavlo::dynamic {

// CAM16 under the standard sRGB viewing conditions of dynamic colour: D65
// white, an adapting luminance of a mid-grey (L* 50) at 200/π cd/m², an
// average surround and the illuminant not discounted.
struct ViewingConditions {
    double n;
    double aw;
    double nbb;
    double ncb;
    double c;
    double nc;
    Vec3 rgbD;
    double fl;
    double z;
    // Linear sRGB (0..100) to cone responses already adapted, discounted and
    // scaled by the luminance level, ready for the non-linear compression.
    Mat3 scaledDiscountFromLinearRgb;
    Mat3 linearRgbFromScaledDiscount;

    static const ViewingConditions& standard();
};

struct Cam16 {
    double hue;
    double chroma;

    static Cam16 fromArgb(QRgb argb);
};

// The compressed (post-adaptation) response to one scaled, discounted cone
// signal, and its inverse.
double adaptedResponse(double scaledDiscount);
double scaledDiscountFromResponse(double adapted);

} // namespace tavlo::dynamic
