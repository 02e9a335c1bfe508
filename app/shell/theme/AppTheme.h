#pragma once

#include "core/util/Clock.h"
#include "data/store/Preferences.h"
#include "shell/theme/ThemeColors.h"
#include "shell/theme/ThemeSettings.h"

#include <chrono>
#include <memory>

namespace tavlo {

class DesktopAppearance;

// The one theme of the application, for QML (as the singleton Theme) and C++:
// the colours of the theme the appearance settings and the desktop choose,
// the engine, and the forced dark theme for pages that are always dark. A
// change of any of them moves every colour together to the new theme over
// 200 ms; themeChanged tells once per change.
class AppTheme : public tavlo::ThemeColors {
    Q_OBJECT
    Q_PROPERTY(tavlo::Preferences::ThemeEngine engine READ engine NOTIFY themeChanged)
    Q_PROPERTY(tavlo::ThemeColors* forcedDark READ forcedDark CONSTANT)

public:
    static constexpr std::chrono::milliseconds kTransition {200};

    AppTheme(Preferences& preferences, const DesktopAppearance& desktop, Clock& clock = Clock::system(),
        QObject* parent = nullptr);
    ~AppTheme() override;

    TavloThemeEngine engine() const { return m_settings.engine; }
    const ThemeSettings& settings() const { return m_settings; }
    // The theme the colours are showing or moving to.
    const TavloTheme& theme() const { return m_theme; }
    const TavloTheme& forcedDarkTheme() const { return m_forcedDarkTheme; }
    ThemeColors* forcedDark() const { return m_forcedDark; }

    // Shows the current theme at once, ending a running change (for a
    // window that is not on screen, or a picture of it).
    void completeTransition();

signals:
    void themeChanged();

private:
    void readSeedColor();
    void rebuild();
    void startTransition();
    void stepTransition();
    TavloTheme shown(const ThemeColors& colors) const;

    Preferences& m_preferences;
    const DesktopAppearance& m_desktop;
    Clock& m_clock;
    ThemeSettings m_settings;
    TavloTheme m_theme;
    TavloTheme m_forcedDarkTheme;
    ThemeColors* m_forcedDark;

    struct Transition {
        std::chrono::milliseconds start;
        TavloTheme from;
        TavloTheme forcedDarkFrom;
    };
    std::optional<Transition> m_transition;
    std::unique_ptr<ClockTimer> m_frame;
};

} // namespace tavlo
