#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <optional>

namespace tavlo {

// xdg-desktop-portal's Settings interface as Debian 12's portal offers it
// (Read, no ReadOne), answering "color-scheme" of "org.freedesktop.appearance"
// with a number the test sets, and "reduced-motion" only once the test sets
// it (as newer portals do), on the session bus under the portal's name.
class FakeDesktopPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    static constexpr auto kService = "org.freedesktop.portal.Desktop";
    static constexpr auto kPath = "/org/freedesktop/portal/desktop";

    explicit FakeDesktopPortal(QDBusConnection bus)
        : m_bus(std::move(bus))
    {
    }

    ~FakeDesktopPortal() override
    {
        m_bus.unregisterObject(QLatin1String(kPath));
        m_bus.unregisterService(QLatin1String(kService));
    }

    bool start()
    {
        return m_bus.registerObject(QLatin1String(kPath), this, QDBusConnection::ExportAllSlots)
            && m_bus.registerService(QLatin1String(kService));
    }

    void setColorScheme(uint value) { m_colorScheme = value; }
    void setReducedMotion(uint value) { m_reducedMotion = value; }

    // Announces a changed setting the way the portal does: one variant.
    void announce(const QString& group, const QString& key, uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kPath),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

public slots:
    // The portal wraps the value in a second variant.
    QDBusVariant Read(const QString& group, const QString& key, const QDBusMessage& message)
    {
        const bool known = key == QLatin1String("color-scheme")
            || (key == QLatin1String("reduced-motion") && m_reducedMotion.has_value());
        if (group != QLatin1String("org.freedesktop.appearance") || !known) {
            message.setDelayedReply(true);
            m_bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                QStringLiteral("Requested setting not found")));
            return {};
        }
        const uint value = key == QLatin1String("color-scheme") ? m_colorScheme : *m_reducedMotion;
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }

private:
    QDBusConnection m_bus;
    uint m_colorScheme = 0;
    std::optional<uint> m_reducedMotion;
};

} // namespace tavlo
