/*
 * Builds fixed glass settings for buttons: the shared values first, then a dark or a light set.
 */
#include "shell/ui/glass/LiquidGlassConfig.h"

#include <numbers>

namespace tavlo {

LiquidGlassConfig LiquidGlassConfig::button(bool dark)
{
    LiquidGlassConfig config;
    config.visibility = 1.0;
    config.chromaticAberration = 0;
    // Three quarters of pi radians is 135 degrees.
    config.lightAngle = 0.75 * std::numbers::pi;
    config.saturation = 1.0;
    // Dark glass is a 70% black tint, thinner, blurrier and lit more dimly; light glass is a 55%
    // white tint, thicker and lit more strongly.
    if (dark) {
        config.glassColor = QColor::fromRgbF(0, 0, 0, 0.70f);
        config.thickness = 22;
        config.blur = 5;
        config.lightIntensity = 0.45;
        config.ambientStrength = 0.3;
        config.refractiveIndex = 1.14;
    } else {
        config.glassColor = QColor::fromRgbF(1, 1, 1, 0.55f);
        config.thickness = 30;
        config.blur = 4;
        config.lightIntensity = 1.15;
        config.ambientStrength = 0.5;
        config.refractiveIndex = 1.16;
    }
    return config;
}

} // namespace tavlo
