/*
 * Flags hues rounding to 90–111 with rounded chroma over 16 and tone under 65, and remakes such a
 * colour at tone 70 with the same hue and chroma asked for.
 */
#include "shell/theme/dynamic/DislikedColors.h"

#include <cmath>

namespace tavlo::dynamic {

bool isDisliked(const Hct& color)
{
    const double hue = std::round(color.hue());
    return hue >= 90.0 && hue <= 111.0 && std::round(color.chroma()) > 16.0
        && std::round(color.tone()) < 65.0;
}

Hct fixIfDisliked(const Hct& color)
{
    return isDisliked(color) ? Hct::from(color.hue(), color.chroma(), 70.0) : color;
}

} // namespace tavlo::dynamic
