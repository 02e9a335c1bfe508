#pragma once

#include <QDir>
#include <QStringList>

#include <optional>

namespace tavlo {

// What one start of the Tavlo program asks for: the items to open, as URIs, and
// an optional desktop action ("settings" or "quit"). A second start hands this
// to the running instance instead of starting again.
struct LaunchRequest {
    static constexpr auto kSettingsAction = "settings";
    static constexpr auto kQuitAction = "quit";

    QStringList uris;
    QString action;
    // The usage (--help) or the name and version (--version): the program
    // prints it and ends instead of starting.
    QString textToPrint;

    // Parses the program's arguments (the program name first). An existing
    // path, relative to workingDirectory or absolute, becomes a file: URI;
    // other arguments are kept as given. Returns nothing and sets error for
    // an unknown option.
    static std::optional<LaunchRequest> parse(
        const QStringList& arguments, const QDir& workingDirectory, QString* error);
};

} // namespace tavlo
