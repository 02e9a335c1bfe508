#pragma once

#include "shell/badge/LauncherEntry.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace tavlo {

// A dock on its own connection to the session bus: what it hears of the
// application's badge, in the order it was sent. It listens to this process's
// own session-bus connection only, since other test programs announce their
// badges on the same bus at the same time.
class DockMonitor : public QObject {
    Q_OBJECT
public:
    struct Update {
        QString signature;
        QString applicationUri;
        QVariant count;
        bool visible = false;
    };

    DockMonitor()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("dock")))
    {
        m_listening = m_bus.connect(QDBusConnection::sessionBus().baseService(), QString(), QLatin1String(LauncherEntry::kInterface),
            QLatin1String(LauncherEntry::kUpdate), this, SLOT(update(QDBusMessage)));
    }
    ~DockMonitor() override { QDBusConnection::disconnectFromBus(QStringLiteral("dock")); }

    bool isListening() const { return m_listening; }
    QList<Update> updates;

    QList<qint64> counts() const
    {
        QList<qint64> counts;
        for (const Update& update : updates)
            counts.append(update.count.toLongLong());
        return counts;
    }

private slots:
    void update(const QDBusMessage& message)
    {
        const QVariantMap properties = qdbus_cast<QVariantMap>(message.arguments().value(1));
        updates.append({message.signature(), message.arguments().value(0).toString(),
            properties.value(QStringLiteral("count")),
            properties.value(QStringLiteral("count-visible")).toBool()});
    }

private:
    QDBusConnection m_bus;
    bool m_listening = false;
};

} // namespace tavlo
