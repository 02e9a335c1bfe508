#pragma once

#include <QDir>
#include <QStringList>

#include <optional>

namespace tavlo {

// What one start of the Tavlo program asks for: the items to open, as URIs, and
// an optional desktop action ("settings", "compose" or "quit"). A second start hands this
// to the running instance instead of starting again. A mode without a UI
// runs on its own instead: no window, no hand-over.
struct LaunchRequest {
    static constexpr auto kSettingsAction = "settings";
    static constexpr auto kComposeAction = "compose";
    static constexpr auto kQuitAction = "quit";
    static constexpr auto kRefreshWidgetFeedsOption = "refresh-widget-feeds";
    static constexpr auto kForceOption = "force";
    static constexpr auto kBackgroundFetchOption = "background-fetch";

    enum class Mode { Window, RefreshWidgetFeeds, BackgroundFetch };

    QStringList uris;
    QString action;
    Mode mode = Mode::Window;
    // With RefreshWidgetFeeds: every feed, also those still fresh.
    bool force = false;
    // The usage (--help) or the name and version (--version): the program
    // prints it and ends instead of starting.
    QString textToPrint;

    // Parses the program's arguments (the program name first). An existing
    // path, relative to workingDirectory or absolute, becomes a file: URI;
    // other arguments are kept as given. Returns nothing and sets error for
    // an unknown option.
    static std::optional<LaunchRequest> parse(
        const QStringList& arguments, const QDir& workingDirectory, QString* error);

    // Whether the arguments ask for a mode without a UI, told before the
    // program makes its application object (such a mode needs no display).
    static bool asksForModeWithoutUi(int argc, char* argv[]);
};

} // namespace tavlo
