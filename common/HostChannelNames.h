#pragma once

// Channel and method names that the host and the application library must
// spell identically.
namespace tavlo::channels {

inline constexpr auto kMenu = "me.orvane.flutter_tavlo/menu";
inline constexpr auto kOpenFiles = "me.orvane.flutter_tavlo/open_files";
inline constexpr auto kOpenLinks = "me.orvane.flutter_tavlo/open_links";
inline constexpr auto kHomeWidget = "me.orvane.flutter_tavlo/home_widget";
inline constexpr auto kRawConverter = "me.orvane.flutter_tavlo/raw_converter";
// Background tasks: the host keeps the machine awake while one is open.
inline constexpr auto kLifecycle = "me.orvane.flutter_tavlo/lifecycle";

namespace menu {
inline constexpr auto kShowSettings = "showSettings";
}

namespace openFiles {
inline constexpr auto kGetInitialFiles = "getInitialFiles";
inline constexpr auto kOnOpenFiles = "onOpenFiles";
} // namespace openFiles

namespace openLinks {
inline constexpr auto kGetInitialLinks = "getInitialLinks";
inline constexpr auto kOnOpenLinks = "onOpenLinks";
} // namespace openLinks

namespace homeWidget {
inline constexpr auto kSharedContainerPath = "sharedContainerPath";
inline constexpr auto kReloadWidgets = "reloadWidgets";
inline constexpr auto kConfiguredSources = "configuredSources";
inline constexpr auto kRefreshFinished = "refreshFinished";
} // namespace homeWidget

namespace rawConverter {
inline constexpr auto kConvertToImage = "convertToImage";
inline constexpr auto kInputPath = "inputPath";
inline constexpr auto kOutputPath = "outputPath";
} // namespace rawConverter

namespace lifecycle {
inline constexpr auto kBeginBackgroundTask = "beginBackgroundTask";
inline constexpr auto kEndBackgroundTask = "endBackgroundTask";
} // namespace lifecycle

} // namespace tavlo::channels
