#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace tavlo {

class StatusNotifierItem;
class TrayMenu;

// Tavlo's icon in the desktop's tray, there while its window is closed and
// Tavlo keeps running, so the user can bring the window back (a click on the
// icon, or Show) or end Tavlo (Quit). It is a StatusNotifierItem: it shows
// wherever a tray host has its watcher on the session bus, and it appears as
// soon as a watcher starts. Without a bus or a watcher there is no icon; the
// window then comes back when Tavlo is started again.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    static constexpr auto kWatcherService = "org.kde.StatusNotifierWatcher";
    static constexpr auto kWatcherPath = "/StatusNotifierWatcher";
    static constexpr auto kItemPath = "/StatusNotifierItem";
    static constexpr auto kMenuPath = "/StatusNotifierItem/Menu";

    // show brings the window back; quit ends Tavlo as --quit does.
    TrayIcon(QWindow& window, QDBusConnection bus, std::function<void()> show, std::function<void()> quit,
        QObject* parent = nullptr);
    ~TrayIcon() override;

    // Whether the icon is in the tray for a window that is (not) visible.
    static bool shownFor(bool windowVisible) { return !windowVisible; }

    // The bus name the item holds while it is shown, for its watcher.
    QString serviceName() const { return m_serviceName; }
    bool isShown() const { return m_shown; }

private:
    void follow(bool windowVisible);
    void show();
    void hide();
    void registerWithWatcher();

    QPointer<QWindow> m_window;
    QDBusConnection m_bus;
    std::function<void()> m_show;
    std::function<void()> m_quit;
    TrayMenu* m_menu = nullptr;
    StatusNotifierItem* m_item = nullptr;
    QString m_serviceName;
    bool m_shown = false;
};

} // namespace tavlo
