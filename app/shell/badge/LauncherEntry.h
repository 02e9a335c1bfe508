#pragma once

#include <QDBusConnection>
#include <QString>

namespace tavlo {

// The application's entry in the dock or launcher: its badge is the Unity
// LauncherEntry "Update" signal, which docks of most Linux desktops follow,
// keyed by the desktop entry's file name. Without a bus nothing is shown.
class LauncherEntry {
public:
    static constexpr auto kInterface = "com.canonical.Unity.LauncherEntry";
    static constexpr auto kUpdate = "Update";
    static constexpr auto kPath = "/me/orvane/FlutterTavlo/LauncherEntry";

    explicit LauncherEntry(QDBusConnection bus);

    // Shows count on the icon; 0 hides the badge.
    void setBadgeCount(qint64 count);

    // "application://" and the desktop entry's file name.
    static QString applicationUri();

private:
    QDBusConnection m_bus;
};

} // namespace tavlo
