#pragma once

#include "data/store/KeyringLock.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace tavlo {

// The lock of the Secret Service (org.freedesktop.secrets) on the session
// bus: a collection being locked or unlocked is announced both by the
// service's CollectionChanged and by the collection's PropertiesChanged
// (its Locked property); either one is passed on as changed(). It unlocks
// what may hide the stored account list.
class SecretServiceKeyringLock : public KeyringLock {
    Q_OBJECT

public:
    explicit SecretServiceKeyringLock(QDBusConnection bus, QObject* parent = nullptr);

    QCoro::Task<bool> unlock() override;

private slots:
    void onCollectionChanged();
    void onPropertiesChanged(const QDBusMessage& message);

private:
    QDBusConnection m_bus;
};

} // namespace tavlo
