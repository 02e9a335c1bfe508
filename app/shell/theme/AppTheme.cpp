/*
 * Keeps the application theme and moves the shown colours toward it over time. The target themes
 * come from the preferences (mode, engine, palette, variant, seed colour) and from whether the
 * desktop prefers dark; rebuild recomputes them on each of those signals. A Transition records its
 * start time and the colours shown at that moment, and stepTransition re-blends both colour sets
 * on clock timers until kTransition has passed. The seed colour is parsed only when it changes,
 * and rebuild reuses the stored one. The constructor shows its first theme at once, without a
 * transition or themeChanged.
 */
#include "shell/theme/AppTheme.h"

#include "common/DesktopAppearance.h"
#include "core/util/HexColor.h"
#include "shell/theme/CommonUI.h"
#include "shell/theme/TavloPalettes.h"

#include <algorithm>

namespace tavlo {

namespace {

// Longest wait between two steps; over 200 ms the steps fall at 0, 16, …, 192 and a last one at
// 200.
constexpr std::chrono::milliseconds kFrame {16};
constexpr auto kDefaultSeedColor = "FF00CCFF";

ThemeSettings settingsOf(const Preferences& preferences, const QColor& seedColor)
{
    return {preferences.themeEngine(), seedColor, TavloPalettes::byID(preferences.themePaletteId()),
        static_cast<SchemeVariant>(preferences.themeSchemeVariant())};
}

TavloTheme themeOf(const ThemeSettings& settings, Preferences::ThemeMode mode, bool desktopPrefersDark)
{
    // Any mode other than Dark or System gives the light theme, whatever the desktop prefers.
    const bool dark = mode == Preferences::ThemeMode::Dark
        || (mode == Preferences::ThemeMode::System && desktopPrefersDark);
    return dark ? CommonUI::darkTheme(settings) : CommonUI::lightTheme(settings);
}

} // namespace

AppTheme::AppTheme(Preferences& preferences, const DesktopAppearance& desktop, Clock& clock, QObject* parent)
    : ThemeColors(TavloTheme {TavloPalettes::clean().toColorScheme(), TavloPalettes::clean()}, parent)
    , m_preferences(preferences)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_forcedDark(
          new ThemeColors(TavloTheme {TavloPalettes::watch().toColorScheme(), TavloPalettes::watch()}, this))
{
    readSeedColor();
    // Built directly rather than through rebuild, so construction emits no themeChanged and starts
    // no transition.
    m_theme = themeOf(m_settings, m_preferences.themeMode(), m_desktop.prefersDark());
    m_forcedDarkTheme = CommonUI::forcedDarkTheme(m_settings);
    // No transition exists yet, so this only paints both colour sets with their targets.
    completeTransition();

    // The seed colour is read when it changes only, so a malformed one warns once.
    connect(&m_preferences, &Preferences::themeSeedColorChanged, this, [this] {
        readSeedColor();
        rebuild();
    });
    // These four only change what settingsOf reads, so rebuild keeps the seed colour already
    // parsed.
    for (const auto signal : {&Preferences::themeModeChanged, &Preferences::themeEngineChanged,
             &Preferences::themeSchemeVariantChanged, &Preferences::themePaletteIdChanged})
        connect(&m_preferences, signal, this, &AppTheme::rebuild);
    connect(&m_desktop, &DesktopAppearance::prefersDarkChanged, this, &AppTheme::rebuild);
}

AppTheme::~AppTheme() = default;

void AppTheme::readSeedColor()
{
    const QColor seed = HexColor::parseOr(
        m_preferences.themeSeedColor(), QLatin1String(kDefaultSeedColor), QStringLiteral("theme-seed-color"));
    m_settings = settingsOf(m_preferences, seed);
}

void AppTheme::rebuild()
{
    // Read before m_settings is replaced, since engine() reads m_settings; the engine property
    // notifies through themeChanged, so an engine switch must emit even when both themes compare
    // equal.
    const TavloThemeEngine engineBefore = engine();
    m_settings = settingsOf(m_preferences, m_settings.seedColor);
    TavloTheme theme = themeOf(m_settings, m_preferences.themeMode(), m_desktop.prefersDark());
    TavloTheme forcedDarkTheme = CommonUI::forcedDarkTheme(m_settings);
    const bool engineChanged = engine() != engineBefore;
    // Nothing differs: a running transition goes on undisturbed and no signal is sent.
    if (theme == m_theme && forcedDarkTheme == m_forcedDarkTheme && !engineChanged)
        return;
    m_theme = std::move(theme);
    m_forcedDarkTheme = std::move(forcedDarkTheme);
    startTransition();
    emit themeChanged();
}

void AppTheme::startTransition()
{
    // Starting from the colours shown now, a change that lands mid-transition continues from the
    // half-blended colours instead of jumping.
    m_transition = Transition {m_clock.now(), shown(*this), shown(*m_forcedDark)};
    stepTransition();
}

void AppTheme::stepTransition()
{
    if (!m_transition)
        return;
    const auto elapsed = m_clock.now() - m_transition->start;
    // For example, 100 ms after the start t is 0.5; from 200 ms on, t stays at 1.
    const double t = std::min(1.0, double(elapsed.count()) / double(kTransition.count()));
    showBetween(m_transition->from, m_theme, t);
    m_forcedDark->showBetween(m_transition->forcedDarkFrom, m_forcedDarkTheme, t);
    // At the end both targets are shown exactly, and the transition and its timer are dropped, so
    // later steps return at once.
    if (t >= 1.0) {
        m_transition.reset();
        m_frame.reset();
        return;
    }
    // The last frame falls on the end, so the change ends exactly on time.
    m_frame = m_clock.startTimer(std::min(kFrame, kTransition - elapsed), [this] { stepTransition(); });
}

void AppTheme::completeTransition()
{
    m_transition.reset();
    m_frame.reset();
    // Blending a theme with itself at 1 shows it unchanged.
    showBetween(m_theme, m_theme, 1.0);
    m_forcedDark->showBetween(m_forcedDarkTheme, m_forcedDarkTheme, 1.0);
}

TavloTheme AppTheme::shown(const ThemeColors& colors) const
{
    // What a ThemeColors is showing now, as a theme a transition can start from.
    return {colors.colorScheme(), colors.palette()};
}

} // namespace tavlo
