#pragma once

#include "common/AppLanguage.h"

namespace tavlo {

// Makes DejaVu Sans, with the Noto CJK face of the language behind it, the
// application's font, so the views look the same on every machine that has
// the two installed (scripts/install-deps.sh installs them).
void pinWidgetFonts(AppLanguage language);

} // namespace tavlo
