/*
 * Lists the themes pages are drawn in: one per Tavlo palette first, then for each seed every
 * SchemeVariant key in light and in dark, under the auto engine with the clean palette. applyTo
 * writes all five appearance settings of one theme to the given preferences.
 */
#include "SampleThemes.h"

#include "shell/theme/TavloPalettes.h"

#include <QMetaEnum>

namespace tavlo::samples {

namespace {

const QStringList kSeeds {QStringLiteral("FF00CCFF"), QStringLiteral("FFE8590C"), QStringLiteral("FF3FA34D")};

// Lowercases and turns each space into a hyphen, so "Deep Sea" gives "deep-sea"; other characters
// pass through unchanged.
QString slug(const QString& text)
{
    return text.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

} // namespace

void SampleTheme::applyTo(Preferences& preferences) const
{
    preferences.setThemeEngine(engine);
    preferences.setThemePaletteId(paletteId);
    preferences.setThemeSeedColor(seedColor);
    preferences.setThemeSchemeVariant(variant);
    preferences.setThemeMode(mode);
}

QList<SampleTheme> sampleThemes()
{
    QList<SampleTheme> themes;
    for (const TavloPalette& palette : TavloPalettes::all())
        themes.append({QStringLiteral("palette-") + slug(palette.name()), Preferences::ThemeEngine::Tavlo,
            palette.id()});
    const QMetaEnum variants = QMetaEnum::fromType<Preferences::SchemeVariant>();
    for (const QString& seed : kSeeds) {
        // With k variant keys, 3 × k × 2 = 6k seed themes follow the palettes.
        for (int i = 0; i < variants.keyCount(); ++i) {
            for (const auto mode : {Preferences::ThemeMode::Light, Preferences::ThemeMode::Dark}) {
                // "FF00CCFF" loses its first two characters and is lowercased; with the key
                // "Vibrant" in dark this gives "seed-00ccff-vibrant-dark".
                const QString name
                    = QStringLiteral("seed-%1-%2-%3")
                          .arg(seed.mid(2).toLower(), QString::fromLatin1(variants.key(i)).toLower(),
                              mode == Preferences::ThemeMode::Dark ? QStringLiteral("dark")
                                                                   : QStringLiteral("light"));
                // The enum value of key i is cast back, so the name and the variant stay matched.
                themes.append({name, Preferences::ThemeEngine::Auto, TavloPalettes::clean().id(), seed,
                    static_cast<Preferences::SchemeVariant>(variants.value(i)), mode});
            }
        }
    }
    return themes;
}

} // namespace tavlo::samples
