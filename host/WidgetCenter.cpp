#include "WidgetCenter.h"

#include "common/TavloNames.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace tavlo {

void WidgetCenter::reloadAllTimelines()
{
    // Without a session bus there is no widget process to tell.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.send(QDBusMessage::createSignal(
        names::kWidgetCenterPath, names::kWidgetCenterInterface, names::kWidgetCenterReload));
}

} // namespace tavlo
