#pragma once

#include <functional>

class QQuickView;

namespace tavlo {

class HostMessenger;

// What only the host can do with its window, for the application's tray icon.
struct WindowCommands {
    // Brings the window back, in its saved frame.
    std::function<void()> present;
    // Ends Tavlo as --quit does, writing what is queued.
    std::function<void()> quit;
};

// The application library's entry point. The host calls it once its channels
// exist; it prepares the process-wide services in their fixed order, loads
// the root of the UI into the view, and keeps an icon in the tray while the
// view is closed.
void startApplication(QQuickView& view, HostMessenger& messenger, WindowCommands commands);

// The command-line modes without a UI, which a timer may run. Each opens only
// the services it needs, runs to its end and answers the process's exit
// code: 0 when it succeeded, 1 when it failed.
// Rewrites the widget feeds (every one when forced).
int runWidgetFeedRefresh(HostMessenger& messenger, bool force);
// Checks the selected account's unread counters for the icon's badge.
int runBackgroundFetch(HostMessenger& messenger);

} // namespace tavlo
