/*
 * Keeps the system time zone in a process-wide cache guarded by a mutex. zone fills the cache on
 * first use, reload empties it so the next call reads the system again, and followSystemChanges
 * ties reload to timedated's D-Bus PropertiesChanged signal.
 */
#include "core/util/LocalTimeZone.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace tavlo {

namespace {

class TimeZoneCache {
public:
    QTimeZone zone()
    {
        QMutexLocker lock(&m_mutex);
        // An empty optional means the zone has not been read yet, or reload cleared it.
        if (!m_zone)
            m_zone = QTimeZone::systemTimeZone();
        return *m_zone;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_zone.reset();
    }

private:
    QMutex m_mutex;
    std::optional<QTimeZone> m_zone;
};

TimeZoneCache& cache()
{
    // A function-local static, made on the first call.
    static TimeZoneCache instance;
    return instance;
}

// systemd's timedated changes the zone and announces it as a property change.
class SystemTimeZoneListener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void propertiesChanged() { LocalTimeZone::reload(); }
};

} // namespace

QTimeZone LocalTimeZone::zone()
{
    return cache().zone();
}

QDateTime LocalTimeZone::toLocal(const QDateTime& date)
{
    const QTimeZone local = zone();
    // An invalid zone falls back to Qt's own local conversion.
    if (!local.isValid())
        return date.toLocalTime();
    // The offset is taken at that very instant, so each date gets the offset in force at its own
    // moment.
    return date.toOffsetFromUtc(local.offsetFromUtc(date));
}

void LocalTimeZone::reload()
{
    cache().clear();
}

void LocalTimeZone::followSystemChanges()
{
    auto* listener = new SystemTimeZoneListener(QCoreApplication::instance());
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.timedate1"),
        QStringLiteral("/org/freedesktop/timedate1"), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), listener, SLOT(propertiesChanged()));
}

} // namespace tavlo

#include "LocalTimeZone.moc"
