/*
 * Turns lock changes of the Secret Service into the changed() signal of KeyringLock, and unlocks
 * on request through SecretServiceLocks. The constructor subscribes to two session-bus signals,
 * and both slots may emit changed() for one and the same lock change.
 */
#include "data/store/SecretServiceKeyringLock.h"

#include "common/TavloNames.h"
#include "data/store/SecretServiceLocks.h"
#include "data/store/SecretServiceNames.h"

#include <QDBusArgument>
#include <QVariantMap>

namespace tavlo {

using namespace secretservice;

SecretServiceKeyringLock::SecretServiceKeyringLock(QDBusConnection bus, QObject* parent)
    : KeyringLock(parent)
    , m_bus(std::move(bus))
{
    m_bus.connect(QLatin1String(kBusName), QLatin1String(kServicePath), QLatin1String(kServiceInterface),
        QStringLiteral("CollectionChanged"), this, SLOT(onCollectionChanged()));
    // Any collection's path: the one holding the items may be any of them.
    // QtDBus drops both connections when this object goes.
    m_bus.connect(QLatin1String(kBusName), QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), {QLatin1String(kCollectionInterface)}, QString(), this,
        SLOT(onPropertiesChanged(QDBusMessage)));
}

QCoro::Task<bool> SecretServiceKeyringLock::unlock()
{
    const QString service = QLatin1String(names::kSecureStoreService);
    const QString key = QLatin1String(names::kAccountListItem);
    const bool unlocked = co_await SecretServiceLocks::unlock(service, key);
    co_return unlocked;
}

void SecretServiceKeyringLock::onCollectionChanged()
{
    emit changed();
}

void SecretServiceKeyringLock::onPropertiesChanged(const QDBusMessage& message)
{
    // PropertiesChanged carries the interface name, then a map of changed properties, then
    // invalidated names. Only a change that includes Locked is passed on; changes to other
    // collection properties are ignored.
    const QVariantMap changedProperties = qdbus_cast<QVariantMap>(message.arguments().value(1));
    if (changedProperties.contains(QStringLiteral("Locked")))
        emit changed();
}

} // namespace tavlo
