/*
 * Tests that AppTheme derives its colours from Preferences and a DesktopAppearance with no desktop
 * behind it, driven by a FakeClock. A preference change that alters the theme emits one
 * themeChanged and points theme() at the target at once. The drawn colours then blend over 200 ms
 * of clock time, or jump straight there after completeTransition. The logger's recent events are
 * read to count warnings about the seed colour.
 */
#include "tests/core/util/FakeClock.h"

#include "common/DesktopAppearance.h"
#include "core/log/Logger.h"
#include "core/util/ColorAdjust.h"
#include "data/store/Preferences.h"
#include "shell/theme/AppTheme.h"
#include "shell/theme/CommonUI.h"
#include "shell/theme/TavloPalettes.h"

#include <QDBusConnection>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;
using namespace std::chrono_literals;

class TestAppTheme : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets a new temporary directory and Preferences, so stored theme settings never
        // carry over between tests.
        m_dir.emplace();
        m_preferences = std::make_unique<Preferences>(
            std::make_unique<QSettings>(m_dir->filePath("Tavlo.conf"), QSettings::IniFormat));
    }

    void cleanup()
    {
        // The preferences go first because their settings file lives in the directory that is
        // released next.
        m_preferences.reset();
        m_dir.reset();
    }

    void startsWithTheStoredThemeAtOnce()
    {
        m_preferences->setThemeEngine(Preferences::ThemeEngine::Tavlo);
        m_preferences->setThemePaletteId(TavloPalettes::gray().id());
        // The stored palette is fully applied by the constructor, with no transition in flight.
        // Gray is a dark palette, and its forced-dark variant keeps the same palette.
        AppTheme theme(*m_preferences, m_noDesktop, m_clock);
        QCOMPARE(theme.paletteId(), TavloPalettes::gray().id());
        QCOMPARE(theme.surface(), TavloPalettes::gray().background());
        QVERIFY(theme.isDark());
        QCOMPARE(theme.forcedDark()->paletteId(), TavloPalettes::gray().id());
    }

    void settingChangeIsOneThemeChangeThatAnimates()
    {
        m_preferences->setThemeEngine(Preferences::ThemeEngine::Tavlo);
        AppTheme theme(*m_preferences, m_noDesktop, m_clock);
        QSignalSpy changed(&theme, &AppTheme::themeChanged);
        QSignalSpy colours(&theme, &ThemeColors::colorsChanged);

        m_preferences->setThemePaletteId(TavloPalettes::classic().id());
        QCOMPARE(changed.count(), 1);
        // theme() already reports the new palette, while the drawn colours only start their blend.
        QCOMPARE(theme.theme().palette->id(), TavloPalettes::classic().id());
        // Clean's tint 1DA1F3 is still showing; classic's is 1999FF.
        QCOMPARE(theme.tint(), QColor(0x1DA1F3));
        QCOMPARE(theme.forcedDark()->paletteId(), TavloPalettes::watch().id());

        m_clock.advance(96ms);
        // At 96 ms into a 200 ms blend the colours are 96/200 = 0.48 of the way from clean's to
        // classic's.
        QCOMPARE(theme.tint(), ColorAdjust::blend(QColor(0x1DA1F3), QColor(0x1999FF), 96.0 / 200));
        QCOMPARE(
            theme.surfaceContainer(), ColorAdjust::blend(QColor(0xF4F8FB), QColor(0xEEEEEE), 96.0 / 200));
        m_clock.advance(104ms);
        QCOMPARE(theme.tint(), QColor(0x1999FF));
        QCOMPARE(theme.paletteId(), TavloPalettes::classic().id());
        // While blending, the forced-dark theme reports watch; once the blend is done it settles
        // on dark.
        QCOMPARE(theme.forcedDark()->paletteId(), TavloPalettes::dark().id());
        QCOMPARE(theme.forcedDark()->surface(), TavloPalettes::dark().background());
        const int frames = colours.count();
        m_clock.advance(1s);
        // A whole second later no further colour frames arrive, so the animation stopped at 200
        // ms.
        QCOMPARE(colours.count(), frames);
        QCOMPARE(changed.count(), 1);
    }

    void settingThatLeavesTheThemeAloneChangesNothing()
    {
        m_preferences->setThemeEngine(Preferences::ThemeEngine::Tavlo);
        AppTheme theme(*m_preferences, m_noDesktop, m_clock);
        QSignalSpy changed(&theme, &AppTheme::themeChanged);
        // The Tavlo engine ignores the seed colour and the mode, so neither emits themeChanged.
        m_preferences->setThemeSeedColor("FFE8590C");
        m_preferences->setThemeMode(Preferences::ThemeMode::Dark);
        QCOMPARE(changed.count(), 0);
    }

    void modeChoosesTheBrightnessOfTheAutomaticEngine()
    {
        // Without a stored engine the automatic one is used, and it starts light here.
        AppTheme theme(*m_preferences, m_noDesktop, m_clock);
        QVERIFY(!theme.isDark());
        QSignalSpy changed(&theme, &AppTheme::themeChanged);
        m_preferences->setThemeMode(Preferences::ThemeMode::Dark);
        QCOMPARE(changed.count(), 1);
        // Skips the blend so isDark and theme() can be checked at once.
        theme.completeTransition();
        QVERIFY(theme.isDark());
        QCOMPARE(theme.theme(), CommonUI::darkTheme(theme.settings()));
        QCOMPARE(theme.favorite(), QColor(0xFF9800));
        m_preferences->setThemeSchemeVariant(Preferences::SchemeVariant::Monochrome);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(theme.settings().schemeVariant, SchemeVariant::Monochrome);
    }

    void malformedSeedFallsBackWithOneWarning()
    {
        m_preferences->setThemeSeedColor("#nonsense");
        // The logger keeps earlier events, so the count is measured against what was there before.
        const int before = seedWarnings();
        AppTheme theme(*m_preferences, m_noDesktop, m_clock);
        QCOMPARE(seedWarnings(), before + 1);
        // An unparsable seed falls back to 0xFF00CCFF. Later changes that leave the seed alone do
        // not warn again, and a valid seed is taken without warning.
        QCOMPARE(theme.settings().seedColor, QColor::fromRgba(0xFF00CCFF));
        m_preferences->setThemeMode(Preferences::ThemeMode::Dark);
        m_preferences->setThemeSchemeVariant(Preferences::SchemeVariant::Vibrant);
        QCOMPARE(seedWarnings(), before + 1);

        m_preferences->setThemeSeedColor("#e8590c");
        QCOMPARE(theme.settings().seedColor, QColor(0xE8590C));
        QCOMPARE(seedWarnings(), before + 1);
    }

private:
    static int seedWarnings()
    {
        // Counts warning-level events that contain the seed parse message.
        int count = 0;
        for (const OutputEvent& event : logger().recentEvents()) {
            if (event.level == LogLevel::Warning
                && event.lines.join('\n').contains("theme-seed-color is not a hex"))
                ++count;
        }
        return count;
    }

    std::optional<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_preferences;
    FakeClock m_clock;
    // A bus that is not there: the desktop has no say.
    DesktopAppearance m_noDesktop {QDBusConnection(QStringLiteral("no bus"))};
};

QTEST_GUILESS_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
