/*
 * Tests of StatusListItem, the entry a timeline list holds for one status: its random keys and gap
 * mark, its nested repost item, the coordinates read from its location text, and its parsed text
 * kept after the first parse. statusWith builds each status from a minimal JSON object with id,
 * raw id and user, adding or overriding the given fields.
 */
#include "logic/timeline/StatusListItem.h"

#include <QJsonObject>
#include <QTest>
#include <QUuid>

using namespace tavlo;

namespace {

Status statusWith(const QJsonObject& extra)
{
    QJsonObject json {{"id", "s1"}, {"rawid", 1},
        {"user", QJsonObject {{"id", "u"}, {"unique_id", "~u"}, {"screen_name", "U"}}}};
    // Later fields replace the base ones, so a test can override any of them.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return Status::fromJson(json);
}

} // namespace

class TestStatusListItem : public QObject {
    Q_OBJECT
private slots:
    void keysAreFreshVersion4Uuids()
    {
        const Status status = statusWith({});
        const StatusListItem first(status);
        const StatusListItem gap(status, true);
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): copying is under test
        const StatusListItem copy = first;
        // Each new item gets a random version-4 UUID key, even for the same status, while a copy
        // keeps the key of its source.
        QCOMPARE(QUuid::fromString(first.key()).version(), QUuid::Random);
        QVERIFY(first.key() != gap.key());
        QCOMPARE(copy.key(), first.key());
        QVERIFY(gap.isGap());
        QVERIFY(!first.isGap());
    }

    void repostItemIsBuiltFromTheRepostStatus()
    {
        const QJsonObject repost {{"id", "r1"}, {"rawid", 2},
            {"user", QJsonObject {{"id", "o"}, {"unique_id", "~o"}, {"screen_name", "O"}}}};
        const StatusListItem item(statusWith({{"repost_status", repost}}));
        // A repost_status field yields one nested item, which itself has no repost.
        QVERIFY(item.repostItem());
        QCOMPARE(item.repostItem()->status().id, "r1");
        QVERIFY(!item.repostItem()->repostItem());
        QVERIFY(!StatusListItem(statusWith({})).repostItem());
    }

    void coordinates_data()
    {
        QTest::addColumn<QJsonValue>("location");
        QTest::addColumn<QVariant>("latitude");
        QTest::addColumn<QVariant>("longitude");
        // The location must split into exactly two comma-separated parts; each part that parses as
        // a number, spaces allowed, gives its coordinate on its own, so "north,116.4" still yields
        // a longitude.
        QTest::newRow("two numbers") << QJsonValue("39.9,116.4") << QVariant(39.9) << QVariant(116.4);
        QTest::newRow("spaces around numbers")
            << QJsonValue(" 39.9 , 116.4") << QVariant(39.9) << QVariant(116.4);
        QTest::newRow("one part not a number") << QJsonValue("north,116.4") << QVariant() << QVariant(116.4);
        // No comma, so neither coordinate is read.
        QTest::newRow("a place name") << QJsonValue("北京 朝阳区") << QVariant() << QVariant();
        QTest::newRow("three parts") << QJsonValue("1,2,3") << QVariant() << QVariant();
        QTest::newRow("absent") << QJsonValue(QJsonValue::Null) << QVariant() << QVariant();
    }

    void coordinates()
    {
        QFETCH(QJsonValue, location);
        QFETCH(QVariant, latitude);
        QFETCH(QVariant, longitude);
        const StatusListItem item(statusWith({{"location", location}}));
        QCOMPARE(item.latitudeValue(), latitude);
        QCOMPARE(item.longitudeValue(), longitude);
    }

    void parsedTextDropsPendingReviewMarksOnce()
    {
        // The text holds "hi ", a bold "there" and two pending-review marks; parsed, only two
        // nodes remain and the second is "there".
        const StatusListItem item(statusWith({{"text", "hi <b>there</b>【审核中】【审核中】"}}));
        const HtmlFragment& parsed = item.parsedText();
        QCOMPARE(parsed.nodes().size(), 2);
        QCOMPARE(parsed.nodes().at(1).text, "there");
        // A second call returns the same object, so the text is parsed once and then kept.
        QCOMPARE(&item.parsedText(), &parsed);
        // With no text field the parsed fragment has no nodes.
        QVERIFY(StatusListItem(statusWith({})).parsedText().nodes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStatusListItem)
#include "tst_status_list_item.moc"
