#pragma once

#include "shell/theme/ColorScheme.h"

namespace tavlo {

// The Material 3 dynamic colour scheme that a seed colour gives in one
// variant and brightness, at standard contrast. Every role is set, the fixed
// accents included.
ColorScheme seededColorScheme(const QColor& seed, SchemeVariant variant, Brightness brightness);

} // namespace tavlo
