#pragma once

#include "common/TavloNames.h"

#include <QDBusConnection>
#include <QObject>

namespace tavlo {

// Counts the widget-reload signals on the session bus, heard on a connection
// of its own: those of one sender (a connection's unique name), or of any
// sender when none is given.
class WidgetReloadListener : public QObject {
    Q_OBJECT
public:
    explicit WidgetReloadListener(const QString& sender = {})
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("widget")))
    {
        m_listening = m_bus.isConnected()
            && m_bus.connect(sender, QLatin1String(names::kWidgetCenterPath),
                QLatin1String(names::kWidgetCenterInterface), QLatin1String(names::kWidgetCenterReload), this,
                SLOT(onReload()));
    }
    ~WidgetReloadListener() override { QDBusConnection::disconnectFromBus(QStringLiteral("widget")); }

    bool isListening() const { return m_listening; }
    int reloads() const { return m_reloads; }

private slots:
    void onReload() { ++m_reloads; }

private:
    QDBusConnection m_bus;
    bool m_listening = false;
    int m_reloads = 0;
};

} // namespace tavlo
