/*
 * Checks the TavloPalettes catalogue and the conversions around TavloPalette: lookup by id with
 * its fallback, the dark counterpart picked for each palette, the ColorScheme a palette produces,
 * blending two palettes with lerp, and the themes CommonUI builds from ThemeSettings. Palettes are
 * compared by id, or colour by colour as upper-case hex without the hash through hexOf.
 * Data-driven tests pass the catalogue's palettes as pointers, and each test fetches the pointer
 * back and reads the palette through it.
 */
#include "shell/theme/CommonUI.h"
#include "shell/theme/TavloPaletteContext.h"
#include "shell/theme/TavloPalettes.h"

#include <QTest>

using namespace tavlo;

// Registers palette pointers as a metatype so test data columns can hold them.
Q_DECLARE_METATYPE(const TavloPalette*)

namespace {

QString hexOf(const QColor& colour)
{
    // name(HexRgb) gives "#rrggbb" with no alpha; dropping the hash and upper-casing matches the
    // expected strings, so "#1da1f3" becomes 1DA1F3.
    return colour.name(QColor::HexRgb).mid(1).toUpper();
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT
private slots:
    void catalogue()
    {
        const QList<TavloPalette>& all = TavloPalettes::all();
        // Fifteen palettes are offered, and watch is kept out of the list even though it can be
        // reached directly.
        QCOMPARE(all.size(), 15);
        QVERIFY(!all.contains(TavloPalettes::watch()));
        QCOMPARE(all.first().id(), QStringLiteral("me.orvane.Corvelle.palette.clean"));
        QCOMPARE(
            TavloPalettes::tomorrowNight().id(), QStringLiteral("me.orvane.Corvelle.palette.tomorrow.night"));
        QCOMPARE(TavloPalettes::materialLight().id(), QStringLiteral("material_light_orisle.fanfou.com"));
        QCOMPARE(TavloPalettes::chalkDark().id(), QStringLiteral("chalk_dark.orisle.fanfou.com"));
        QCOMPARE(TavloPalettes::greenscreenDark().authorID(), QStringLiteral("orisle"));
        // A palette from another author does not count as first party.
        QVERIFY(!TavloPalettes::greenscreenDark().firstParty());
        QCOMPARE(TavloPalettes::night().authorName(), QStringLiteral("塔沃"));
        QCOMPARE(hexOf(TavloPalettes::mochaDark().link()), QStringLiteral("A89BB9"));
        QCOMPARE(hexOf(TavloPalettes::watch().onTint()), QStringLiteral("000000"));
    }

    void byID_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        // An empty id, an unknown one and the unlisted watch all fall back to clean, the first
        // palette in the list.
        QTest::newRow("empty") << "" << TavloPalettes::clean().id();
        QTest::newRow("unknown") << "me.orvane.Corvelle.palette.sepia" << TavloPalettes::clean().id();
        QTest::newRow("watch is not offered") << TavloPalettes::watch().id() << TavloPalettes::clean().id();
        QTest::newRow("night") << TavloPalettes::night().id() << TavloPalettes::night().id();
        QTest::newRow("third party") << "flat_dark.orisle.fanfou.com" << TavloPalettes::flatDark().id();
    }

    void byID()
    {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        QCOMPARE(TavloPalettes::byID(id).id(), expected);
    }

    void darkFor_data()
    {
        QTest::addColumn<const TavloPalette*>("palette");
        QTest::addColumn<const TavloPalette*>("expected");
        // Light palettes map to a named dark partner, while gray and tomorrowNight map to
        // themselves.
        QTest::newRow("clean gives watch") << &TavloPalettes::clean() << &TavloPalettes::watch();
        QTest::newRow("classic gives dark") << &TavloPalettes::classic() << &TavloPalettes::dark();
        QTest::newRow("night gives gray") << &TavloPalettes::night() << &TavloPalettes::gray();
        QTest::newRow("chalk light") << &TavloPalettes::chalkLight() << &TavloPalettes::chalkDark();
        QTest::newRow("material light") << &TavloPalettes::materialLight() << &TavloPalettes::materialDark();
        QTest::newRow("gray stays") << &TavloPalettes::gray() << &TavloPalettes::gray();
        QTest::newRow("tomorrow night stays")
            << &TavloPalettes::tomorrowNight() << &TavloPalettes::tomorrowNight();
    }

    void darkFor()
    {
        QFETCH(const TavloPalette*, palette);
        QFETCH(const TavloPalette*, expected);
        QCOMPARE(TavloPalettes::darkFor(*palette).id(), expected->id());
    }

    void lightPaletteWithoutCounterpartGetsDark()
    {
        // A light palette made up here, unknown to the catalogue; its thirteen hex values fill the
        // colours in fromHex's order.
        const TavloPalette own = TavloPalette::fromHex({"own.palette", "Own"}, Brightness::Light,
            {"1DA1F3", "FFFFFF", "F4F8FB", "DBDEE3", "C4C4C4", "38404B", "84919C", "FFFFFF", "1DA1F3",
                "1DA1F3", "1DA1F3", "DBDEE3", "E91C51"});
        // With no partner of its own it falls back to dark, the same answer classic gets.
        QCOMPARE(TavloPalettes::darkFor(own).id(), TavloPalettes::dark().id());
    }

    // Expected values worked out by hand from the blend and the HSL step.
    void toColorScheme_data()
    {
        QTest::addColumn<const TavloPalette*>("palette");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("expected");
        // Keeps each data line short; the palette reference is stored as its address so
        // toColorScheme can read it back.
        const auto row
            = [](const char* name, const TavloPalette& palette, const char* role, const char* hex) {
                  QTest::newRow(name) << &palette << QString::fromLatin1(role) << QString::fromLatin1(hex);
              };
        row("clean primary", TavloPalettes::clean(), "primary", "1DA1F3");
        row("clean primary container at 0.8", TavloPalettes::clean(), "primaryContainer", "D2ECFD");
        row("clean lowest clamps to white", TavloPalettes::clean(), "surfaceContainerLowest", "FFFFFF");
        // Each channel sits halfway between the background FFFFFF and the container F4F8FB:
        // (255+244)/2 = 249.5 rounds up to FA, (255+248)/2 = 251.5 to FC, and (255+251)/2 = 253 is
        // FD.
        row("clean low is the midpoint", TavloPalettes::clean(), "surfaceContainerLow", "FAFCFD");
        row("clean container", TavloPalettes::clean(), "surfaceContainer", "F4F8FB");
        // Each channel sits halfway between the container F4F8FB and the highest E9F1F7:
        // (244+233)/2 = 238.5 rounds up to EF, (248+241)/2 = 244.5 to F5, and (251+247)/2 = 249 is
        // F9.
        row("clean high, halves rounded up", TavloPalettes::clean(), "surfaceContainerHigh", "EFF5F9");
        row("clean highest darker", TavloPalettes::clean(), "surfaceContainerHighest", "E9F1F7");
        row("clean dim", TavloPalettes::clean(), "surfaceDim", "E1ECF4");
        row("clean bright is background", TavloPalettes::clean(), "surfaceBright", "FFFFFF");
        row("clean error", TavloPalettes::clean(), "error", "B3261E");
        row("clean on error container", TavloPalettes::clean(), "onErrorContainer", "410E0B");
        row("clean outline", TavloPalettes::clean(), "outlineVariant", "DBDEE3");
        row("clean inverse surface", TavloPalettes::clean(), "inverseSurface", "38404B");
        row("night dim", TavloPalettes::night(), "surfaceDim", "DCDC72");
        row("night lowest", TavloPalettes::night(), "surfaceContainerLowest", "FEFCF9");
        row("gray primary container at 0.6", TavloPalettes::gray(), "primaryContainer", "3F4D76");
        // For a dark palette the ends swap: bright is the lighter step and dim is the background
        // itself.
        row("gray bright lighter", TavloPalettes::gray(), "surfaceBright", "454545");
        row("gray dim is background", TavloPalettes::gray(), "surfaceDim", "3C3C3C");
        row("gray highest lighter", TavloPalettes::gray(), "surfaceContainerHighest", "424242");
        // clean (light) and gray (dark) expect different error colours, so the error role follows
        // brightness.
        row("gray error", TavloPalettes::gray(), "error", "F2B8B5");
        row("tomorrow night lowest", TavloPalettes::tomorrowNight(), "surfaceContainerLowest", "222222");
        row("tomorrow night high", TavloPalettes::tomorrowNight(), "surfaceContainerHigh", "4E4E4E");
    }

    void toColorScheme()
    {
        QFETCH(const TavloPalette*, palette);
        QFETCH(QString, role);
        QFETCH(QString, expected);
        const ColorScheme scheme = palette->toColorScheme();
        // Maps each role name in the data to its field; the contains check catches a misspelt role
        // before it turns into a comparison with an invalid colour.
        const QHash<QString, QColor> roles {
            {"primary", scheme.primary},
            {"primaryContainer", scheme.primaryContainer},
            {"surfaceContainerLowest", scheme.surfaceContainerLowest},
            {"surfaceContainerLow", scheme.surfaceContainerLow},
            {"surfaceContainer", scheme.surfaceContainer},
            {"surfaceContainerHigh", scheme.surfaceContainerHigh},
            {"surfaceContainerHighest", scheme.surfaceContainerHighest},
            {"surfaceDim", scheme.surfaceDim},
            {"surfaceBright", scheme.surfaceBright},
            {"error", scheme.error},
            {"onErrorContainer", scheme.onErrorContainer},
            {"outlineVariant", scheme.outlineVariant},
            {"inverseSurface", scheme.inverseSurface},
        };
        QVERIFY(roles.contains(role));
        QCOMPARE(hexOf(roles.value(role)), expected);
        QCOMPARE(scheme.brightness, palette->brightness());
        // A scheme built from a palette leaves the optional fixed roles unset.
        QVERIFY(!scheme.primaryFixed);
    }

    void lerp_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tint");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("favorite");
        // Blends clean into dark: below 0.5 the result keeps clean's id, from 0.5 on it takes
        // dark's id, and the colours move with t throughout.
        QTest::newRow("0 is this palette") << 0.0 << TavloPalettes::clean().id() << "1DA1F3"
                                           << "FFFFFF"
                                           << "E91C51";
        QTest::newRow("0.49 keeps its own id") << 0.49 << TavloPalettes::clean().id() << "0F82E0"
                                               << "909090"
                                               << "DF4643";
        // Background runs from 255 to 29 in every channel: at 0.5, 255 − 226 × 0.5 = 142, which is
        // 8E; at 0.49, 255 − 110.74 = 144.26 rounds to 144, which is 90.
        QTest::newRow("0.5 takes the other's id") << 0.5 << TavloPalettes::dark().id() << "0F82E0"
                                                  << "8E8E8E"
                                                  << "DF4743";
        QTest::newRow("1 is the other") << 1.0 << TavloPalettes::dark().id() << "0062CC"
                                        << "1D1D1D"
                                        << "D47234";
    }

    void lerp()
    {
        QFETCH(double, t);
        QFETCH(QString, id);
        QFETCH(QString, tint);
        QFETCH(QString, background);
        QFETCH(QString, favorite);
        const TavloPalette between = TavloPalettes::clean().lerp(TavloPalettes::dark(), t);
        QCOMPARE(between.id(), id);
        // isDark flips at the same t as the id does.
        QCOMPARE(between.isDark(), t >= 0.5);
        QCOMPARE(hexOf(between.tint()), tint);
        QCOMPARE(hexOf(between.background()), background);
        QCOMPARE(hexOf(between.favorite()), favorite);
    }

    void paletteEngineIgnoresTheRequestedBrightness()
    {
        ThemeSettings settings;
        settings.engine = TavloThemeEngine::Tavlo;
        settings.palette = TavloPalettes::night();
        // Under the Tavlo engine the chosen palette decides, so the light and dark requests give
        // the same theme; only forcedDarkTheme swaps night for its dark partner gray.
        QCOMPARE(CommonUI::lightTheme(settings), CommonUI::darkTheme(settings));
        QCOMPARE(CommonUI::darkTheme(settings).colorScheme.brightness, Brightness::Light);
        QCOMPARE(CommonUI::darkTheme(settings).palette->id(), TavloPalettes::night().id());
        QCOMPARE(CommonUI::forcedDarkTheme(settings).palette->id(), TavloPalettes::gray().id());
    }

    void automaticEngineFollowsTheBrightness()
    {
        const ThemeSettings settings; // the automatic engine with the default seed
        const TavloTheme light = CommonUI::lightTheme(settings);
        const TavloTheme dark = CommonUI::darkTheme(settings);
        QCOMPARE(light.colorScheme.brightness, Brightness::Light);
        QCOMPARE(dark.colorScheme.brightness, Brightness::Dark);
        QCOMPARE(CommonUI::forcedDarkTheme(settings), dark);
        // The automatic engine has no catalogue palette: it reports kAutoId and takes tint,
        // background and separator from the scheme's primary, surface and outlineVariant.
        QCOMPARE(light.palette->id(), QLatin1String(TavloPalette::kAutoId));
        QCOMPARE(light.palette->tint(), light.colorScheme.primary);
        QCOMPARE(light.palette->background(), light.colorScheme.surface);
        QCOMPARE(light.palette->separator(), light.colorScheme.outlineVariant);
    }

    void themeWithoutPaletteAnswersAuto()
    {
        // A theme with no palette: TavloPaletteContext builds one named Auto, and the four colours
        // below are expected at fixed values.
        const TavloTheme theme {TavloPalettes::classic().toColorScheme(), std::nullopt};
        const TavloPalette palette = TavloPaletteContext::tavloPalette(theme);
        QCOMPARE(palette.name(), QStringLiteral("Auto"));
        QCOMPARE(hexOf(palette.favorite()), QStringLiteral("FF9800"));
        QCOMPARE(hexOf(palette.secondaryBackground()), QStringLiteral("EEEEEE"));
        QCOMPARE(hexOf(palette.tertiaryText()), QStringLiteral("CCCCCC"));
        QCOMPARE(hexOf(palette.link()), QStringLiteral("888888"));
    }

    void schemeWithoutContainerFallsBackToSurface()
    {
        // Invalid colours make fromColorScheme fall back: secondary background to surface,
        // separator to onSurface, tertiary text to secondary.
        ColorScheme scheme = TavloPalettes::night().toColorScheme();
        scheme.surfaceContainer = QColor();
        scheme.outlineVariant = QColor();
        scheme.tertiary = QColor();
        const TavloPalette palette = TavloPalette::fromColorScheme(scheme);
        QCOMPARE(palette.secondaryBackground(), scheme.surface);
        QCOMPARE(palette.separator(), scheme.onSurface);
        QCOMPARE(palette.tertiaryText(), scheme.secondary);
    }
};

// QTEST_GUILESS_MAIN runs under QCoreApplication; nothing here needs a window.
QTEST_GUILESS_MAIN(TestPalettes)
#include "tst_palettes.moc"
