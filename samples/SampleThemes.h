#pragma once

#include "data/store/Preferences.h"

#include <QList>
#include <QString>

namespace tavlo::samples {

// One theme a page is drawn in: the appearance settings that choose it.
struct SampleTheme {
    // Names the picture: "palette-night", "seed-00ccff-vibrant-dark".
    QString name;
    Preferences::ThemeEngine engine = Preferences::ThemeEngine::Tavlo;
    QString paletteId;
    QString seedColor = QStringLiteral("FF00CCFF");
    Preferences::SchemeVariant variant = Preferences::SchemeVariant::TonalSpot;
    Preferences::ThemeMode mode = Preferences::ThemeMode::Light;

    void applyTo(Preferences& preferences) const;
};

// Every palette the user can choose, then three seeds across the hue circle
// in each scheme variant, light and dark. The watch palette shows as the
// forced dark theme of clean.
QList<SampleTheme> sampleThemes();

} // namespace tavlo::samples
