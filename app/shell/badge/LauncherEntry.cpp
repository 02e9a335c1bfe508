/*
 * Sends the launcher's badge update as a bus signal that carries the application's desktop entry
 * URI and a map holding the count and whether it shows.
 */
#include "shell/badge/LauncherEntry.h"

#include "common/TavloNames.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace tavlo {

LauncherEntry::LauncherEntry(QDBusConnection bus)
    : m_bus(std::move(bus))
{
}

void LauncherEntry::setBadgeCount(qint64 count)
{
    // Without a connected bus the call does nothing.
    if (!m_bus.isConnected())
        return;
    QDBusMessage update
        = QDBusMessage::createSignal(QLatin1String(kPath), QLatin1String(kInterface), QLatin1String(kUpdate));
    const QVariantMap properties {
        {QStringLiteral("count"), QVariant::fromValue(count)},
        {QStringLiteral("count-visible"), count > 0},
    };
    update << applicationUri() << properties;
    m_bus.send(update);
}

QString LauncherEntry::applicationUri()
{
    return QStringLiteral("application://%1.desktop").arg(QLatin1String(names::kApplicationId));
}

} // namespace tavlo
