/*
 * Formats dates for display: the service form in UTC through the C locale, short day and time
 * forms built by hand in local time, a locale-dependent long form, and a calendar difference from
 * nonzero years, months and days.
 */
#include "core/util/FanfouDateString.h"

#include "core/l10n/AppTexts.h"
#include "core/util/CalendarPeriod.h"
#include "core/util/LocalTimeZone.h"

#include <QLocale>
#include <QStringList>

namespace tavlo {

namespace {

// Dates are written out by hand: every status shows one, and QLocale reads
// its format pattern anew for each date.
QString twoDigits(int value)
{
    // Only right for 0 to 99, which covers every month, day, hour, minute and second passed in.
    const QChar digits[] = {QChar(u'0' + value / 10), QChar(u'0' + value % 10)};
    return QString(digits, 2);
}

QString shortDay(QDate day)
{
    // Years are padded to four digits, so year 987 prints "0987/01/05".
    return QString::number(day.year()).rightJustified(4, u'0') + QLatin1Char('/') + twoDigits(day.month())
        + QLatin1Char('/') + twoDigits(day.day());
}

} // namespace

QString FanfouDateString::toFanfouDateString(const QDateTime& date)
{
    // The C locale keeps English day and month names whatever the user's locale; "+0000" is
    // literal because the time is converted to UTC first.
    return QLocale::c().toString(date.toUTC(), QStringLiteral("ddd MMM dd HH:mm:ss '+0000' yyyy"));
}

QString FanfouDateString::toShortDayString(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    return shortDay(LocalTimeZone::toLocal(date).date());
}

QString FanfouDateString::toShortDayAndTimeString(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const QDateTime local = LocalTimeZone::toLocal(date);
    const QTime time = local.time();
    QString text = shortDay(local.date());
    text += QLatin1Char(' ') + twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute())
        + QLatin1Char(':') + twoDigits(time.second());
    return text;
}

QString FanfouDateString::toLongDayAndTimeString(const QDateTime& date, const QLocale& locale)
{
    // Chinese and Japanese get year-month-day characters with unpadded month and day; every other
    // language gets the slash form.
    const bool cjk = locale.language() == QLocale::Chinese || locale.language() == QLocale::Japanese;
    const QString format
        = cjk ? QStringLiteral("yyyy年M月d日 HH:mm:ss") : QStringLiteral("yyyy/MM/dd HH:mm:ss");
    return locale.toString(LocalTimeZone::toLocal(date), format);
}

QString FanfouDateString::differenceSince(const QDateTime& date, const QDateTime& earlier)
{
    // When years, months and days are all zero, no part is added and the result is empty.
    const CalendarPeriod period = calendarPeriodBetween(earlier, date);
    QStringList parts;
    if (period.years != 0)
        parts << AppTexts::unitYears(QString::number(period.years));
    if (period.months != 0)
        parts << AppTexts::unitMonths(QString::number(period.months));
    if (period.days != 0)
        parts << AppTexts::unitDays(QString::number(period.days));
    return parts.join(QLatin1Char(' '));
}

} // namespace tavlo
