#pragma once

#include <QDateTime>
#include <QString>

namespace tavlo {

// How long before the entry's date a status was posted: "Just now", minutes,
// hours, up to 7 days, then the date as "yyyy/MM/dd" in the local zone. A
// status dated after the entry is "Just now". A status without a readable
// date (createdAt 0 or less) gets no time at all rather than 1970's.
QString relativeTimeText(double createdAtMilliseconds, const QDateTime& entryDate);

} // namespace tavlo
