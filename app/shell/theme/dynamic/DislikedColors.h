#pragma once

#include "shell/theme/dynamic/Hct.h"

namespace tavlo::dynamic {

// Dark yellow-greens read as bile or mould to most people; such a colour is
// lifted to tone 70, where the same hue and chroma look pleasant.
bool isDisliked(const Hct& color);
Hct fixIfDisliked(const Hct& color);

} // namespace tavlo::dynamic
