#pragma once

#include "data/store/Preferences.h"
#include "shell/theme/ColorScheme.h"
#include "shell/theme/TavloPalette.h"
#include "shell/theme/TavloPalettes.h"

#include <QColor>

namespace tavlo {

using TavloThemeEngine = Preferences::ThemeEngine;

// What the themes are built from: the stored appearance settings, read.
struct ThemeSettings {
    TavloThemeEngine engine = TavloThemeEngine::Auto;
    QColor seedColor = QColor::fromRgba(0xFF00CCFF);
    TavloPalette palette = TavloPalettes::clean();
    SchemeVariant schemeVariant = SchemeVariant::TonalSpot;
};

} // namespace tavlo
