/*
 * Parses the service's fixed English date form with one regular expression, checks the calendar
 * fields and the offset, and converts to UTC; the relative formatter builds on that parse and
 * picks the coarsest unit that fits.
 */
#include "core/util/FanfouDateParser.h"

#include "core/l10n/AppTexts.h"
#include "core/util/FanfouDateString.h"

#include <QRegularExpression>

namespace tavlo {

namespace {

// The offsets that exist on Earth: -12:00 to +14:00.
constexpr int kWestmostOffsetMinutes = -12 * 60;
constexpr int kEastmostOffsetMinutes = 14 * 60;

// Returns 0 for an unknown abbreviation, which makes the date invalid so the parse fails.
int monthNumber(QStringView name)
{
    static const char* const months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (name == QLatin1String(months[i]))
            return i + 1;
    }
    return 0;
}

} // namespace

QDateTime FanfouDateParser::parseFanfouDate(const QString& text)
{
    // The weekday must be present but is never compared with the date; the day may have one or two
    // digits after one or more spaces.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(?:Mon|Tue|Wed|Thu|Fri|Sat|Sun) ([A-Z][a-z]{2}) +(\d{1,2}) (\d{2}):(\d{2}):(\d{2}) )"
        R"(([+-])(\d{2})(\d{2}) (\d{4})\s*$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(9), monthNumber(match.capturedView(1)), number(2));
    const QTime time(number(3), number(4), number(5));
    if (!date.isValid() || !time.isValid())
        return {};
    const int sign = match.capturedView(6) == QLatin1String("-") ? -1 : 1;
    const int offsetMinutes = sign * (number(7) * 60 + number(8));
    // Minutes of 60 or more are refused; "-1230" gives -750 minutes, below -720, so it fails as
    // well.
    if (number(8) >= 60 || offsetMinutes < kWestmostOffsetMinutes || offsetMinutes > kEastmostOffsetMinutes)
        return {};
    const int offsetSeconds = offsetMinutes * 60;
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toUTC();
}

QString FanfouDateParser::toFanfouRelativeFormat(const QString& text, const QDateTime& now)
{
    const QDateTime date = parseFanfouDate(text);
    return date.isValid() ? toFanfouRelativeFormat(date, now) : QString();
}

QString FanfouDateParser::toFanfouRelativeFormat(const QDateTime& date, const QDateTime& now)
{
    // A future date gives negative seconds, which fail every test below and read as "just now".
    const qint64 seconds = date.secsTo(now);
    const qint64 days = seconds / 86400;
    // Days are truncated: 7 days 23 hours still reads "7d", and only eight or more days show the
    // day itself.
    if (days > 7)
        return FanfouDateString::toShortDayString(date);
    if (days >= 1)
        return AppTexts::unitDays(QString::number(days));
    if (seconds >= 3600)
        return QStringLiteral("%1h").arg(seconds / 3600);
    if (seconds >= 60)
        return QStringLiteral("%1m").arg(seconds / 60);
    return AppTexts::commonJustNow();
}

} // namespace tavlo
