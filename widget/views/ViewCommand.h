#pragma once

#include "BrowseProvider.h"

#include "common/AppLanguage.h"
#include "common/SelectFeedIntent.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavlo {

class ThumbnailCache;

// The widget program's view modes, for scripts and checks:
//   --render FAMILY --out PNG   draws the view offscreen into a PNG file
//   --dump-view FAMILY          prints the chosen arrangement and its texts
// with, for either:
//   --account V --source V      the configured widget to show (its feed file)
//   --fixture DIR               instead, DIR/feed.json with photos in DIR/thumbs
//   --at ISO-DATE               the entry's date (else now)
//   --dark                      light text on dark
//   --language en|ja|zh_Hans|zh_Hant
struct ViewCommand {
    enum class Kind { Render, Dump };

    Kind kind = Kind::Dump;
    WidgetFamily family = WidgetFamily::Medium;
    QString out;
    QString fixture;
    std::optional<QDateTime> at;
    bool dark = false;
    std::optional<AppLanguage> language;
    SelectFeedIntent configuration;

    // Whether the arguments (argv[1..]) ask for a view mode; checked before
    // the application object exists, to choose the platform.
    static bool asked(int argc, char* argv[]);
    // Nothing, with error set, for arguments it cannot take.
    static std::optional<ViewCommand> parse(const QStringList& arguments, QString* error);
};

// What a configured widget shows, from its feed file alone.
using SnapshotSource = std::function<BrowseEntry(const SelectFeedIntent&, WidgetFamily)>;

// Runs the command under a QGuiApplication: 0 when it drew or printed, 1
// when it could not. The configured thumbnails serve when no fixture is named.
int runViewCommand(
    const ViewCommand& command, const SnapshotSource& snapshot, const ThumbnailCache& thumbnails);

} // namespace tavlo
