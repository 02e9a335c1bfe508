/*
 * Checks that service date text parses to a UTC instant whatever the local zone, and that the
 * formatting side shows that instant in the local zone, as relative text against a fixed now, in
 * the chosen language, and as calendar periods between two dates. Zone-dependent rows are run
 * twice, once for Shanghai and once for New York, with the expected text for each. init resets the
 * language before every test, and cleanupTestCase drops the TZ override and reloads the zone so
 * nothing set here leaks out.
 */
#include "core/l10n/AppLocalizations.h"
#include "core/util/CalendarPeriod.h"
#include "core/util/FanfouDateParser.h"
#include "core/util/FanfouDateString.h"
#include "core/util/LocalTimeZone.h"
#include "tests/common/UseLocalTimeZone.h"

#include <QTest>

using namespace tavlo;

// Needed so these types can be table columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(tavlo::CalendarPeriod)
Q_DECLARE_METATYPE(tavlo::AppLanguage)

namespace {

// Anchor for every relative row: 2026-12-20 08:00 UTC, so Dec 13 08:00 UTC is exactly seven days
// before.
const QDateTime fixedNow(QDate(2026, 12, 20), QTime(8, 0), Qt::UTC);

// Built in local time at noon, so calendar rows name plain local dates.
QDateTime localNoon(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0));
}

void addZoneRows(const char* name, const QString& text, const QString& shanghai, const QString& newYork)
{
    // The last two arguments are the expected texts for Shanghai and for New York, in that order.
    QTest::addRow("%s, Shanghai", name) << QByteArray("Asia/Shanghai") << text << shanghai;
    QTest::addRow("%s, New York", name) << QByteArray("America/New_York") << text << newYork;
}

} // namespace

class TestDates : public QObject {
    Q_OBJECT
private slots:
    void init() { AppLocalizations::global().setLanguage(AppLanguage::English); }
    void cleanupTestCase()
    {
        qunsetenv("TZ");
        LocalTimeZone::reload();
    }

    void serviceDatesAreInstants_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("local");
        // 08:00 UTC shows as 16:00 in Shanghai (+8) and 03:00 in New York (-5 in December).
        addZoneRows(
            "morning in UTC", "Sat Dec 12 08:00:00 +0000 2026", "2026/12/12 16:00:00", "2026/12/12 03:00:00");
        // 20:00 UTC on the 11th is already the 12th in Shanghai but still the 11th in New York.
        addZoneRows(
            "evening in UTC", "Fri Dec 11 20:00:00 +0000 2026", "2026/12/12 04:00:00", "2026/12/11 15:00:00");
        // In July New York is at -4, so 12:30:05 UTC shows as 08:30:05, while Shanghai stays at
        // +8.
        addZoneRows(
            "summer time", "Mon Jul 06 12:30:05 +0000 2026", "2026/07/06 20:30:05", "2026/07/06 08:30:05");
        // A non-UTC offset names the same instant as the first rows: 16:00 at +0800 is 08:00 UTC.
        addZoneRows(
            "other offset", "Sat Dec 12 16:00:00 +0800 2026", "2026/12/12 16:00:00", "2026/12/12 03:00:00");
    }

    // The zone is read once, not for every date, and again when told of a change.
    void zoneIsTakenOnceUntilReloaded()
    {
        const QDateTime date(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);
        useLocalTimeZone("Asia/Shanghai");
        QCOMPARE(FanfouDateString::toShortDayAndTimeString(date), "2026/12/12 16:00:00");
        qputenv("TZ", "America/New_York");
        // The process zone has now changed, but the cached zone still gives Shanghai's 16:00 until
        // reload.
        tzset();
        QCOMPARE(FanfouDateString::toShortDayAndTimeString(date), "2026/12/12 16:00:00");
        LocalTimeZone::reload();
        QCOMPARE(FanfouDateString::toShortDayAndTimeString(date), "2026/12/12 03:00:00");
    }

    void serviceDatesAreInstants()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QString, local);
        useLocalTimeZone(zone);
        const QDateTime date = FanfouDateParser::parseFanfouDate(text);
        QVERIFY(date.isValid());
        QCOMPARE(FanfouDateString::toShortDayAndTimeString(date), local);
        // The short day string is the date part of the short day-and-time string, its first ten
        // characters.
        QCOMPARE(FanfouDateString::toShortDayString(date), local.left(10));
        // Written back in the service's form, it names the same instant.
        const QString written = FanfouDateString::toFanfouDateString(date);
        // Written back, it is always in UTC, and it parses back to the same instant.
        QVERIFY(written.contains(" +0000 "));
        QCOMPARE(FanfouDateParser::parseFanfouDate(written), date);
    }

    void sameInstantInEveryZone()
    {
        const QDateTime expected(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);
        for (const QByteArray zone : {"Asia/Shanghai", "America/New_York", "UTC"}) {
            useLocalTimeZone(zone);
            // The parsed instant must not depend on the local zone set before the call.
            QCOMPARE(FanfouDateParser::parseFanfouDate("Sat Dec 12 08:00:00 +0000 2026"), expected);
        }
    }

    void malformedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("iso") << "2026-12-12T08:00:00Z";
        QTest::newRow("unknown month") << "Sat Foo 12 08:00:00 +0000 2026";
        QTest::newRow("no such day") << "Sat Feb 30 08:00:00 +0000 2026";
        QTest::newRow("no offset") << "Sat Dec 12 08:00:00 2026";
        QTest::newRow("bad hour") << "Sat Dec 12 25:00:00 +0000 2026";
        // The last three rows are well formed in shape but give offsets no zone uses, and must
        // fail like text that cannot be parsed.
        QTest::newRow("offset beyond any clock") << "Sat Dec 12 08:00:00 +9999 2026";
        QTest::newRow("offset past +1400") << "Sat Dec 12 08:00:00 +1500 2026";
        QTest::newRow("offset past -1200") << "Sat Dec 12 08:00:00 -1201 2026";
        QTest::newRow("sixty offset minutes") << "Sat Dec 12 08:00:00 +0560 2026";
    }

    void extremeOffsetsAreDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // 22:00 at +1400 minus fourteen hours is 08:00 UTC; -1200 adds twelve hours to 20:00 on
        // the 11th; +0545 takes 5h45m from 13:45.
        QTest::newRow("+1400") << "Sat Dec 12 22:00:00 +1400 2026"
                               << QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);
        QTest::newRow("-1200") << "Fri Dec 11 20:00:00 -1200 2026"
                               << QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);
        QTest::newRow("+0545") << "Sat Dec 12 13:45:00 +0545 2026"
                               << QDateTime(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);
    }

    void extremeOffsetsAreDates()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QCOMPARE(FanfouDateParser::parseFanfouDate(text), expected);
    }

    void malformedDates()
    {
        QFETCH(QString, text);
        QVERIFY(!FanfouDateParser::parseFanfouDate(text).isValid());
        // Text that does not parse gives empty relative text rather than a date or an age.
        QCOMPARE(FanfouDateParser::toFanfouRelativeFormat(text, fixedNow), QString());
    }

    void relativeText_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("relative");
        // Eight days before fixedNow shows the local date; exactly seven days still shows as 7d.
        addZoneRows("eight days shows the day", "Sat Dec 12 08:00:00 +0000 2026", "2026/12/12", "2026/12/12");
        addZoneRows("the local day", "Fri Dec 11 20:00:00 +0000 2026", "2026/12/12", "2026/12/11");
        addZoneRows("exactly seven days", "Sun Dec 13 08:00:00 +0000 2026", "7d", "7d");
        // 25 hours before fixedNow shows whole days, 1d; 3h00m01s before shows 3h; 59 seconds
        // shows just now.
        addZoneRows("one day", "Sat Dec 19 07:00:00 +0000 2026", "1d", "1d");
        addZoneRows("hours", "Sun Dec 20 04:59:59 +0000 2026", "3h", "3h");
        addZoneRows("minutes", "Sun Dec 20 07:55:00 +0000 2026", "5m", "5m");
        addZoneRows("59 seconds", "Sun Dec 20 07:59:01 +0000 2026", "just now", "just now");
        // A date three minutes after now, as when the sender's clock runs ahead, still shows just
        // now.
        addZoneRows("a clock ahead", "Sun Dec 20 08:03:00 +0000 2026", "just now", "just now");
    }

    void relativeText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QString, relative);
        useLocalTimeZone(zone);
        QCOMPARE(FanfouDateParser::toFanfouRelativeFormat(text, fixedNow), relative);
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("longDay");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("period");
        QTest::newRow("English") << AppLanguage::English << "2026/12/12 16:00:00"
                                 << "7d"
                                 << "1y 2mo 3d";
        QTest::newRow("Japanese") << AppLanguage::Japanese << "2026年12月12日 16:00:00"
                                  << "7日"
                                  << "1年 2か月 3日";
        QTest::newRow("Simplified Chinese") << AppLanguage::SimplifiedChinese << "2026年12月12日 16:00:00"
                                            << "7天"
                                            << "1年 2月 3天";
        QTest::newRow("Traditional Chinese") << AppLanguage::TraditionalChinese << "2026年12月12日 16:00:00"
                                             << "7天"
                                             << "1年 2月 3天";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(AppLanguage, language);
        QFETCH(QString, longDay);
        QFETCH(QString, relative);
        QFETCH(QString, period);
        useLocalTimeZone("Asia/Shanghai");
        AppLocalizations::global().setLanguage(language);
        const QDateTime date = FanfouDateParser::parseFanfouDate("Sat Dec 12 08:00:00 +0000 2026");
        QCOMPARE(
            FanfouDateString::toLongDayAndTimeString(date, AppLocalizations::global().locale()), longDay);
        QCOMPARE(
            FanfouDateParser::toFanfouRelativeFormat("Sun Dec 13 08:00:00 +0000 2026", fixedNow), relative);
        // From 2026-01-01 to 2027-03-04 is one year, two months and three days; differenceSince
        // takes the later date first.
        QCOMPARE(FanfouDateString::differenceSince(localNoon(2027, 3, 4), localNoon(2026, 1, 1)), period);
    }

    void calendarPeriods_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<CalendarPeriod>("period");
        QTest::addColumn<QString>("text");
        // Jan 31 to the last day of February counts as one month, in leap and common years alike.
        QTest::newRow("into a leap February")
            << localNoon(2024, 1, 31) << localNoon(2024, 2, 29) << CalendarPeriod {0, 1, 0} << "1mo";
        QTest::newRow("into a common February")
            << localNoon(2023, 1, 31) << localNoon(2023, 2, 28) << CalendarPeriod {0, 1, 0} << "1mo";
        // 2020-03-15 plus 11 months is 2021-02-15, and February 2021's 28 days leave 27 days to
        // Mar 14.
        QTest::newRow("a day short of a year")
            << localNoon(2020, 3, 15) << localNoon(2021, 3, 14) << CalendarPeriod {0, 11, 27} << "11mo 27d";
        QTest::newRow("all three") << localNoon(2019, 5, 2) << localNoon(2021, 7, 9)
                                   << CalendarPeriod {2, 2, 7} << "2y 2mo 7d";
        QTest::newRow("whole years") << localNoon(2016, 2, 29) << localNoon(2020, 2, 29)
                                     << CalendarPeriod {4, 0, 0} << "4y";
        // Two minutes across midnight still count as one day, as only the dates are compared.
        QTest::newRow("times of day dropped")
            << QDateTime(QDate(2026, 1, 1), QTime(23, 59)) << QDateTime(QDate(2026, 1, 2), QTime(0, 1))
            << CalendarPeriod {0, 0, 1} << "1d";
        // Equal dates and a later from both give an empty period and empty text.
        QTest::newRow("equal") << localNoon(2026, 5, 5) << localNoon(2026, 5, 5) << CalendarPeriod {} << "";
        QTest::newRow("backwards") << localNoon(2026, 5, 5) << localNoon(2025, 5, 5) << CalendarPeriod {}
                                   << "";
    }

    void calendarPeriods()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(CalendarPeriod, period);
        QFETCH(QString, text);
        QCOMPARE(calendarPeriodBetween(from, to), period);
        QCOMPARE(FanfouDateString::differenceSince(to, from), text);
    }
};

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
