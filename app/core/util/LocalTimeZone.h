#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace tavlo {

// The system's time zone, taken once: converting with QDateTime::toLocalTime
// has the C library look the zone up again for every date. Thread safe.
class LocalTimeZone {
public:
    LocalTimeZone() = delete;

    static QTimeZone zone();
    // The date in the local zone, as an offset from UTC.
    static QDateTime toLocal(const QDateTime& date);

    // Takes the zone again: after the TZ variable or the system's zone changed.
    static void reload();
    // Reloads whenever the system's time-zone service announces a new zone.
    // Call once, on the main thread.
    static void followSystemChanges();
};

} // namespace tavlo
