#include "WidgetCenter.h"

#include "common/TavloNames.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace tavlo {

WidgetCenter::WidgetCenter()
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMilliseconds);
    QObject::connect(&m_debounce, &QTimer::timeout, &m_debounce, &WidgetCenter::sendReloadSignal);
}

WidgetCenter::~WidgetCenter()
{
    if (!m_debounce.isActive())
        return;
    m_debounce.stop();
    sendReloadSignal();
    // A round trip on the bus, so the signal has left before the process ends.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}

void WidgetCenter::reloadAllTimelines()
{
    if (!m_debounce.isActive())
        m_debounce.start();
}

void WidgetCenter::sendReloadSignal()
{
    // Without a session bus there is no widget process to tell.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.send(QDBusMessage::createSignal(
        names::kWidgetCenterPath, names::kWidgetCenterInterface, names::kWidgetCenterReload));
}

} // namespace tavlo
