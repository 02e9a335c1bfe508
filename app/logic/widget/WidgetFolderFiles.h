#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

namespace tavlo {

// Blocking file work in the widget folder, for a worker thread. The widget
// reads and writes the same folder without a lock, so every change is a
// whole-file replace or a deletion.
namespace widgetFolderFiles {

// The file's bytes; none when it is missing, or when it cannot be read
// (logged as "HomeWidgetFeed could not read <name>: <why>").
std::optional<QByteArray> read(const QString& path);

// Writes the bytes atomically. Throws std::runtime_error.
void write(const QString& path, const QByteArray& bytes);

// The files of earlier versions, every feed file and the thumbnail folder.
void removeFeedsAndThumbnails(const QString& folder);

// "feeds.json" and every feed file not named in keep. Throws
// std::runtime_error when one cannot be removed.
void removeStaleFeeds(const QString& folder, const QSet<QString>& keep);

// In the thumbnail folder: every file named by no status of the kept feeds,
// and every temporary file (one with a dot) left for more than a minute.
// Throws std::runtime_error when one cannot be removed.
void pruneThumbnails(const QString& folder, const QSet<QString>& keptFeedNames);

} // namespace widgetFolderFiles

} // namespace tavlo
