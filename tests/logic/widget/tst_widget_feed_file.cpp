/*
 * Checks that WidgetFeedFile::entryOf writes a status's createdAt as the epoch milliseconds of the
 * instant in the service's date string, whatever the local time zone. Statuses whose date is
 * missing or in another format get no entry at all.
 */
#include "data/models/Status.h"
#include "logic/widget/WidgetFeedFile.h"
#include "tests/common/UseLocalTimeZone.h"

#include <QDateTime>
#include <QTest>

using namespace tavlo;

// The feed entries the widget reads, whatever the zone Tavlo runs in.
class TestWidgetFeedFile : public QObject {
    Q_OBJECT
private slots:
    // Puts the local zone back to UTC after the rows have changed it.
    void cleanupTestCase() { useLocalTimeZone("UTC"); }

    void entryDatesAreTheServiceInstant_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QDateTime>("instant");
        const auto utc = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
        };
        // Each 02:30 here is skipped or repeated in that zone's local time, but the service string
        // carries its own offset, so only one instant is valid.
        QTest::newRow("Berlin, the spring-forward hour")
            << QByteArray("Europe/Berlin") << "Sun Mar 29 02:30:00 +0000 2026" << utc(3, 29, 2, 30);
        QTest::newRow("Berlin, the fall-back hour")
            << QByteArray("Europe/Berlin") << "Sun Oct 25 02:30:00 +0000 2026" << utc(10, 25, 2, 30);
        QTest::newRow("New York, the spring-forward hour")
            << QByteArray("America/New_York") << "Sun Mar 08 02:30:00 +0000 2026" << utc(3, 8, 2, 30);
        QTest::newRow("New York, winter")
            << QByteArray("America/New_York") << "Thu Jan 15 09:05:00 +0000 2026" << utc(1, 15, 9, 5);
        // 10:30 at +0800 is the same instant as 02:30 UTC.
        QTest::newRow("another offset")
            << QByteArray("Europe/Berlin") << "Sun Mar 29 10:30:00 +0800 2026" << utc(3, 29, 2, 30);
    }

    void entryDatesAreTheServiceInstant()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, createdAt);
        QFETCH(QDateTime, instant);
        useLocalTimeZone(zone);
        Status status;
        status.id = QStringLiteral("s1");
        status.text = QStringLiteral("hello");
        status.createdAt = createdAt;

        const std::optional<OrderedJsonObject> entry = WidgetFeedFile::entryOf(status);

        QVERIFY(entry);
        // The entry's key order is fixed, and a status with no name, user or photo gets empty
        // strings for them.
        QCOMPARE(entry->toJsonText(),
            QStringLiteral(R"({"id":"s1","text":"hello","name":"","userId":"","createdAt":%1,"photo":""})")
                .arg(instant.toMSecsSinceEpoch())
                .toUtf8());
    }

    void entriesWithoutAServiceDateAreLeftOut()
    {
        Status status;
        status.id = QStringLiteral("s1");
        status.text = QStringLiteral("hello");
        // An ISO date, although it is an unambiguous instant, is not the service's format, so the
        // status is dropped.
        status.createdAt = QStringLiteral("2026-03-29T02:30:00Z");
        QVERIFY(!WidgetFeedFile::entryOf(status));
        status.createdAt.reset();
        QVERIFY(!WidgetFeedFile::entryOf(status));
    }
};

QTEST_GUILESS_MAIN(TestWidgetFeedFile)
#include "tst_widget_feed_file.moc"
