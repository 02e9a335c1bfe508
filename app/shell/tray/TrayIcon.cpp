#include "shell/tray/TrayIcon.h"

#include "core/l10n/AppTexts.h"
#include "shell/tray/StatusNotifierItem.h"
#include "shell/tray/TrayMenu.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>

namespace tavlo {

TrayIcon::TrayIcon(QWindow& window, QDBusConnection bus, std::function<void()> show,
    std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , m_window(&window)
    , m_bus(std::move(bus))
    , m_show(std::move(show))
    , m_quit(std::move(quit))
    , m_serviceName(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid()))
{
    if (!m_bus.isConnected())
        return;
    // Queued: the host waits for our answer to its click while it runs.
    m_menu = new TrayMenu(
        {
            {.label = &AppTexts::trayShow,
                .triggered = [this] { QMetaObject::invokeMethod(this, m_show, Qt::QueuedConnection); }},
            {.label = &AppTexts::trayQuit,
                .triggered = [this] { QMetaObject::invokeMethod(this, m_quit, Qt::QueuedConnection); }},
        },
        this);
    m_item = new StatusNotifierItem(QDBusObjectPath(QLatin1String(kMenuPath)), this);
    connect(m_item, &StatusNotifierItem::activated, this, [this] { m_show(); });
    m_bus.registerObject(QLatin1String(kMenuPath), m_menu,
        QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals
            | QDBusConnection::ExportAllProperties);
    m_bus.registerObject(QLatin1String(kItemPath), m_item,
        QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties);

    // A tray host that starts (or starts again) later learns of the item then.
    auto* watcher = new QDBusServiceWatcher(
        QLatin1String(kWatcherService), m_bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (m_shown)
            registerWithWatcher();
    });
    // Only once the window has been shown: a start does not flash the icon.
    connect(&window, &QWindow::visibleChanged, this, &TrayIcon::follow);
}

TrayIcon::~TrayIcon()
{
    hide();
    if (m_bus.isConnected()) {
        m_bus.unregisterObject(QLatin1String(kItemPath));
        m_bus.unregisterObject(QLatin1String(kMenuPath));
    }
}

void TrayIcon::follow(bool windowVisible)
{
    if (shownFor(windowVisible))
        show();
    else
        hide();
}

void TrayIcon::show()
{
    if (m_shown || !m_bus.isConnected())
        return;
    if (!m_bus.registerService(m_serviceName))
        return;
    m_shown = true;
    registerWithWatcher();
}

void TrayIcon::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    // The watcher drops the item as its name goes.
    m_bus.unregisterService(m_serviceName);
}

void TrayIcon::registerWithWatcher()
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
            QLatin1String(kWatcherService), QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    // Without a watcher the call fails; one that starts later is told then.
    m_bus.asyncCall(call);
}

} // namespace tavlo
