#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tavlo {

// Writing dates: in the service's own form, and for display in the local
// time zone.
class FanfouDateString {
public:
    FanfouDateString() = delete;

    // "Sat Dec 12 08:00:00 +0000 2026": the instant in UTC, so that it reads
    // back as the same instant.
    static QString toFanfouDateString(const QDateTime& date);

    // "2026/12/12"
    static QString toShortDayString(const QDateTime& date);
    // "2026/12/12 16:00:00"
    static QString toShortDayAndTimeString(const QDateTime& date);
    // "2026年12月12日 16:00:00" in a Chinese or Japanese locale, else
    // "2026/12/12 16:00:00".
    static QString toLongDayAndTimeString(const QDateTime& date, const QLocale& locale);

    // The calendar period from `earlier` to `date`, such as "1y 2mo 3d";
    // zero parts are left out, so equal days give an empty text.
    static QString differenceSince(const QDateTime& date, const QDateTime& earlier);
};

} // namespace tavlo
