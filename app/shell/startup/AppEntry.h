#pragma once

class QQuickView;

namespace tavlo {

class HostMessenger;

// The application library's entry point. The host calls it once its channels
// exist; it prepares the process-wide services in their fixed order and loads
// the root of the UI into the view.
void startApplication(QQuickView& view, HostMessenger& messenger);

// The command-line modes without a UI, which a timer may run. Each opens only
// the services it needs, runs to its end and answers the process's exit
// code: 0 when it succeeded, 1 when it failed.
// Rewrites the widget feeds (every one when forced).
int runWidgetFeedRefresh(HostMessenger& messenger, bool force);
// Checks the selected account's unread counters for the icon's badge.
int runBackgroundFetch(HostMessenger& messenger);

} // namespace tavlo
