#pragma once

#include <QDateTime>

namespace tavlo {

// Whole years, months and days between two calendar dates.
struct CalendarPeriod {
    int years = 0;
    int months = 0;
    int days = 0;

    bool operator==(const CalendarPeriod&) const = default;
};

// The calendar period from one date to a later one, on the local calendar
// dates of both (times of day are dropped). Adding a month to the 31st lands
// on the last day of a shorter month. Zero unless `to` is after `from`.
CalendarPeriod calendarPeriodBetween(const QDateTime& from, const QDateTime& to);

} // namespace tavlo
