#pragma once

#include <QString>

namespace tavlo {

// The files Tavlo and the widget share in the container's "home_widget"
// folder: the catalog Tavlo writes, the feed files and thumbnails the widget
// writes, and the names earlier versions left behind.
namespace widgetFolder {

inline constexpr auto kFolderName = "home_widget";
inline constexpr auto kCatalogFile = "catalog.json";
inline constexpr auto kFeedFilePrefix = "feed-";
inline constexpr auto kFeedFileSuffix = ".json";
inline constexpr auto kThumbnailFolder = "thumbs";
// Files of earlier versions, deleted when the widget data is cleared.
inline constexpr auto kLegacyFeedsFile = "feeds.json";
inline constexpr auto kLegacyNotificationsFile = "notifications.json";

// The "home_widget" folder inside a container path (not created here).
QString path(const QString& containerPath);

// "feed-" + the lower-case hex SHA-256 of the source key's UTF-8 bytes + ".json".
QString feedFileName(const QString& sourceKey);

bool isFeedFileName(const QString& name);

} // namespace widgetFolder

} // namespace tavlo
