/*
 * Counts whole years, then whole months, then the remaining days from the earlier local date to
 * the later, each step anchored on the date the previous step reached.
 */
#include "core/util/CalendarPeriod.h"

#include "core/util/LocalTimeZone.h"

namespace tavlo {

CalendarPeriod calendarPeriodBetween(const QDateTime& from, const QDateTime& to)
{
    const QDate start = LocalTimeZone::toLocal(from).date();
    const QDate end = LocalTimeZone::toLocal(to).date();
    if (!start.isValid() || !end.isValid() || end <= start)
        return {};

    CalendarPeriod period;
    // QDate::addYears and addMonths clamp the day to the end of a short month.
    period.years = end.year() - start.year();
    // Example: from 2020-03-15 to 2023-02-10, the first guess is 3 years, but 2023-03-15 is past
    // the end, so 2. Months are 12*(2023-2022)+2-3 = 11, but 2023-02-15 is past the end, so 10.
    // The days from 2023-01-15 are 26.
    if (start.addYears(period.years) > end)
        --period.years;
    const QDate yearAnchor = start.addYears(period.years);

    period.months = 12 * (end.year() - yearAnchor.year()) + end.month() - yearAnchor.month();
    if (yearAnchor.addMonths(period.months) > end)
        --period.months;

    period.days = static_cast<int>(yearAnchor.addMonths(period.months).daysTo(end));
    return period;
}

} // namespace tavlo
