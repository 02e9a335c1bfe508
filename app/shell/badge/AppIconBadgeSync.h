#pragma once

#include "shell/badge/LauncherEntry.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace tavlo {

class SelectedAccountNotification;

// Keeps the application icon's badge equal to the selected account's unread
// counters together, on the dock that listens on the bus (the session bus,
// or a stand-in): set once the event loop runs, then on every change.
class AppIconBadgeSync : public QObject {
    Q_OBJECT

public:
    AppIconBadgeSync(SelectedAccountNotification& counters, QDBusConnection bus, QObject* parent = nullptr);

private:
    void sync();

    SelectedAccountNotification& m_counters;
    LauncherEntry m_launcher;
    std::optional<qint64> m_shown;
};

} // namespace tavlo
