#pragma once

#include <QDateTime>
#include <QString>

namespace tavlo {

// Reading the service's dates, such as "Sat Dec 12 08:00:00 +0000 2026".
class FanfouDateParser {
public:
    FanfouDateParser() = delete;

    // The instant the text names, in UTC; an invalid date-time when the text
    // is not a service date or its offset lies outside -1200 to +1400.
    static QDateTime parseFanfouDate(const QString& text);

    // How long ago the date was: "just now", minutes ("5m"), hours ("3h"),
    // days ("7d") and, past seven days, the local day ("2026/12/12"). Empty
    // when the text is not a service date.
    static QString toFanfouRelativeFormat(
        const QString& text, const QDateTime& now = QDateTime::currentDateTimeUtc());
    static QString toFanfouRelativeFormat(
        const QDateTime& date, const QDateTime& now = QDateTime::currentDateTimeUtc());
};

} // namespace tavlo
