/*
 * Formats a status's age against the entry's date, with translated texts below eight days and a
 * fixed-format date from then on.
 */
#include "RelativeTime.h"

#include <QCoreApplication>
#include <QLocale>

namespace tavlo {

QString relativeTimeText(double createdAtMilliseconds, const QDateTime& entryDate)
{
    // Written as a negated greater-than so that NaN is refused along with zero and negatives.
    if (!(createdAtMilliseconds > 0))
        return {};
    const QDateTime posted = QDateTime::fromMSecsSinceEpoch(qint64(createdAtMilliseconds));
    // Whole seconds, cut toward zero.
    const qint64 seconds = (entryDate.toMSecsSinceEpoch() - qint64(createdAtMilliseconds)) / 1000;
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60;
    // 691200 seconds is exactly 8 days and prints the date; 691199 is still 7 days.
    if (days >= 8) {
        // The C locale keeps the digits and separators the same in every language.
        static const QLocale posix(QLocale::C);
        return posix.toString(posted.toLocalTime(), QStringLiteral("yyyy/MM/dd"));
    }
    if (days >= 1)
        return qtTrId("time.days", int(days));
    if (hours >= 1)
        return qtTrId("time.hours", int(hours));
    if (minutes >= 1)
        return qtTrId("time.minutes", int(minutes));
    return qtTrId("time.justNow");
}

} // namespace tavlo
