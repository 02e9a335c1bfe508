#pragma once

#include "shell/theme/TavloTheme.h"
#include "shell/theme/ThemeSettings.h"

namespace tavlo {

// The application's themes for the current settings, built anew on each call.
class CommonUI {
public:
    CommonUI() = delete;

    // With the palette engine the light and the dark theme are the same: the
    // palette's own brightness decides, whatever the desktop prefers.
    static TavloTheme lightTheme(const ThemeSettings& settings);
    static TavloTheme darkTheme(const ThemeSettings& settings);
    // For pages that are always dark (the photo gallery, the video trimmer):
    // a light palette gives way to its dark counterpart.
    static TavloTheme forcedDarkTheme(const ThemeSettings& settings);

private:
    static TavloTheme themeFor(const ThemeSettings& settings, Brightness brightness);
    static TavloTheme fromPalette(const TavloPalette& palette);
};

} // namespace tavlo
