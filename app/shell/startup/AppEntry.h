#pragma once

class QQuickView;

namespace tavlo {

class HostMessenger;

// The application library's entry point. The host calls it once its channels
// exist; it prepares the process-wide services in their fixed order and loads
// the root of the UI into the view.
void startApplication(QQuickView& view, HostMessenger& messenger);

} // namespace tavlo
