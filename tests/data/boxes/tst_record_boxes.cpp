/*
 * Tests the record boxes that keep Draft, Filter and FavUser records as keyed JSON rows, one
 * SQLite file per box. The first tests encode and decode single records through toJson and
 * fromJson, including inputs that must throw DecodingFailure. The rest go through RecordBoxes or a
 * bare RecordBox to check keys, insertion order across reopening, reporting of rows that do not
 * decode, keeping SQLite off the UI thread, and setting aside a file that is not SQLite.
 */
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/RecordBoxes.h"
#include "data/boxes/SqliteDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

QJsonObject json(const char* text)
{
    // Text that does not parse gives an empty object.
    return QJsonDocument::fromJson(text).object();
}

template<typename Record> void checkRoundTrip(const Record& record)
{
    // Encoding and then decoding must give back an equal record.
    QCOMPARE(Record::fromJson(record.toJson().toJsonObject()), record);
}

} // namespace

class TestRecordBoxes : public QObject {
    Q_OBJECT

private slots:
    void recordsRoundTrip();
    void draftWithoutFullRepostTextReadsFalse();
    void numbersAreTruncated();
    void wrongShapesFail_data();
    void wrongShapesFail();
    void sameKeywordReplacesTheRule();
    void recordsSurviveReopeningInInsertionOrder();
    void undecodableRowIsReportedAndKept();
    void changesStayOffTheUiThreadAndLandInOrder();
    void unreadableBoxFileIsSetAside();
};

void TestRecordBoxes::recordsRoundTrip()
{
    checkRoundTrip(Draft {"s1", "~acc", 1700000000000, 1700000000999, R"({"id":"s1"})", true});
    checkRoundTrip(Filter {FilterType::User, "fyjdyl", R"({"id":"fyjdyl"})", 1700000000000});
    checkRoundTrip(Filter {FilterType::Keyword, "cat", std::nullopt, 5});
    checkRoundTrip(FavUser {"fyjdyl", "Someone", "https://example.invalid/a.jpg", 1700000000000});
    // A non-ASCII name, an absent optional field and a zero time must survive the round trip too.
    checkRoundTrip(FavUser {"~XzdXX_fS7ZA", "名前", std::nullopt, 0});
    // A filter's key is its type number, "-" and the pattern; Keyword is written as type 2, so the
    // key is "2-cat".
    QCOMPARE(Filter({FilterType::Keyword, "cat", std::nullopt, 0}).key(), QStringLiteral("2-cat"));
    QCOMPARE(Filter({FilterType::Keyword, "cat", std::nullopt, 7}).toJson().toJsonText(),
        QByteArray(R"({"type":2,"pattern":"cat","detail":null,"created_at":7})"));
}

void TestRecordBoxes::draftWithoutFullRepostTextReadsFalse()
{
    const Draft draft = Draft::fromJson(
        json(R"({"uuid":"u","account_id":"a","created_at":1,"last_modified":2,"status_json":"{}"})"));
    // A missing full_repost_text reads as false.
    QCOMPARE(draft.fullRepostText, false);
}

void TestRecordBoxes::numbersAreTruncated()
{
    // Whole-number fields accept fractional JSON numbers and truncate toward zero: 12.9 gives 12
    // and -3.5 gives -3. Type 1.0 is read as 1, which is User.
    QCOMPARE(FavUser::fromJson(json(R"({"userId":"u","name":"n","created_at":12.9})")).createdAt, 12);
    QCOMPARE(
        Filter::fromJson(json(R"({"type":1.0,"pattern":"p","created_at":-3.5})")).type, FilterType::User);
    QCOMPARE(Filter::fromJson(json(R"({"type":1,"pattern":"p","created_at":-3.5})")).createdAt, -3);
}

void TestRecordBoxes::wrongShapesFail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("draft without uuid")
        << "draft" << QByteArray(R"({"account_id":"a","created_at":1,"last_modified":2,"status_json":"{}"})");
    QTest::newRow("draft with a text date") << "draft"
                                            << QByteArray(R"({"uuid":"u","account_id":"a","created_at":"1",)"
                                                          R"("last_modified":2,"status_json":"{}"})");
    QTest::newRow("draft with a numeric repost flag")
        << "draft"
        << QByteArray(R"({"uuid":"u","account_id":"a","created_at":1,"last_modified":2,"status_json":"{}",)"
                      R"("full_repost_text":1})");
    QTest::newRow("filter type out of range")
        << "filter" << QByteArray(R"({"type":3,"pattern":"p","created_at":1})");
    QTest::newRow("filter with a numeric detail")
        << "filter" << QByteArray(R"({"type":0,"pattern":"p","detail":4,"created_at":1})");
    QTest::newRow("fav user without name") << "favUser" << QByteArray(R"({"userId":"u","created_at":1})");
    QTest::newRow("fav user with a huge date")
        << "favUser" << QByteArray(R"({"userId":"u","name":"n","created_at":1e300})");
}

void TestRecordBoxes::wrongShapesFail()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);
    const QJsonObject object = json(text);
    // Each kind must throw DecodingFailure rather than return a record.
    if (kind == "draft")
        QVERIFY_THROWS_EXCEPTION(DecodingFailure, Draft::fromJson(object));
    else if (kind == "filter")
        QVERIFY_THROWS_EXCEPTION(DecodingFailure, Filter::fromJson(object));
    else
        QVERIFY_THROWS_EXCEPTION(DecodingFailure, FavUser::fromJson(object));
}

void TestRecordBoxes::sameKeywordReplacesTheRule()
{
    QTemporaryDir dir;
    RecordBoxes boxes(dir.path());
    boxes.filters().put({FilterType::Keyword, "cat", std::nullopt, 1});
    boxes.filters().put({FilterType::Keyword, "dog", std::nullopt, 2});
    // The same type and pattern give the same key "2-cat", so this put replaces the first rule in
    // place. The User rule with the same pattern has key "1-cat" and becomes a new row.
    boxes.filters().put({FilterType::Keyword, "cat", std::nullopt, 3});
    boxes.filters().put({FilterType::User, "cat", std::nullopt, 4});

    const QList<Filter> filters = boxes.filters().values();
    QCOMPARE(filters.size(), 3);
    // The replaced rule keeps the first position but carries the new time 3.
    QCOMPARE(filters.at(0), (Filter {FilterType::Keyword, "cat", std::nullopt, 3}));
    QCOMPARE(filters.at(1).pattern, QStringLiteral("dog"));
    QCOMPARE(filters.at(2).type, FilterType::User);
}

void TestRecordBoxes::recordsSurviveReopeningInInsertionOrder()
{
    QTemporaryDir dir;
    const QList<Draft> drafts {
        {"z", "a", 1, 1, "{}", false}, {"a", "a", 2, 2, "{}", true}, {"m", "b", 3, 3, "{}", false}};
    {
        RecordBoxes boxes(dir.path());
        boxes.drafts().putAll(drafts);
        boxes.favUsers().put({"u1", "one", std::nullopt, 1});
        boxes.favUsers().put({"u2", "two", "https://example.invalid/2.jpg", 2});
        boxes.favUsers().remove("u1");
    }
    RecordBoxes boxes(dir.path());
    QCOMPARE(boxes.drafts().values(), drafts);
    // Keys come back in insertion order, not sorted.
    QCOMPARE(boxes.drafts().keys(), (QStringList {"z", "a", "m"}));
    QCOMPARE(boxes.drafts().get("a"), drafts.at(1));
    QCOMPARE(boxes.favUsers().count(), 1);
    QVERIFY(!boxes.favUsers().contains("u1"));
    // A box that was never written reads as empty.
    QCOMPARE(boxes.filters().count(), 0);
}

void TestRecordBoxes::undecodableRowIsReportedAndKept()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/fav_user_box.sqlite";
    BoxWriter writer("test writer");
    const auto ignore = [](const QString&, const DecodingFailure&) {};
    // A temporary box, gone at the end of the statement, writes one good row.
    RecordBox<FavUser>(path, writer, ignore).put({"good", "n", std::nullopt, 1});
    {
        SqliteDatabase database(path);
        // Written straight to the table, this row has no name and so does not decode.
        KeyedJsonTable(database).put("bad", R"({"userId":"bad"})");
    }

    QStringList reported;
    RecordBox<FavUser> box(
        path, writer, [&](const QString& key, const DecodingFailure&) { reported.append(key); });
    // values skips the bad row and passes its key to the callback; get throws for it, and count
    // still includes it, so the row stays in the file.
    QCOMPARE(box.values().size(), 1);
    QCOMPARE(reported, QStringList {"bad"});
    QVERIFY_THROWS_EXCEPTION(DecodingFailure, box.get("bad"));
    QCOMPARE(box.count(), 2);
}

void TestRecordBoxes::changesStayOffTheUiThreadAndLandInOrder()
{
    QTemporaryDir dir;
    const quint64 uiThreadUses = SqliteDatabase::uiThreadUseCount();
    const Draft first {"d1", "a", 1, 1, "{}", false};
    const Draft second {"d2", "a", 2, 2, "{}", false};
    const Draft firstEdited {"d1", "a", 1, 9, R"({"text":"edited"})", true};
    {
        RecordBoxes boxes(dir.path());
        boxes.drafts().put(first);
        // putAll and single puts share one order, and the edited d1 keeps its first place.
        boxes.drafts().putAll({second, {"d3", "b", 3, 3, "{}", false}});
        boxes.drafts().put(firstEdited);
        boxes.drafts().remove("d3");
        QCOMPARE(boxes.drafts().count(), 2);
        QCOMPARE(boxes.drafts().get("d1"), firstEdited);
        QVERIFY(!boxes.drafts().contains("d3"));

        // 50 puts over five keywords "0" to "4"; each key's last put wins, so "2-3" ends with
        // createdAt 48, from i = 48.
        for (int i = 0; i < 50; ++i)
            boxes.filters().put({FilterType::Keyword, QString::number(i % 5), std::nullopt, i});
        // Removing "2-0" and putting it again appends it last, giving the order 2-1, 2-2, 2-3,
        // 2-0.
        boxes.filters().removeAll({"2-0", "2-4"});
        boxes.filters().put({FilterType::Keyword, "0", std::nullopt, 100});
        boxes.favUsers().put({"u1", "one", std::nullopt, 1});
        // clear empties the box, so u2, put afterwards, is the only user left.
        boxes.favUsers().clear();
        boxes.favUsers().put({"u2", "two", std::nullopt, 2});
        QCOMPARE(boxes.filters().keys(), (QStringList {"2-1", "2-2", "2-3", "2-0"}));
        QCOMPARE(boxes.favUsers().values().size(), 1);
    }
    // None of the puts, removals or reads above used SQLite on the UI thread.
    QCOMPARE(SqliteDatabase::uiThreadUseCount(), uiThreadUses);

    RecordBoxes boxes(dir.path());
    QCOMPARE(boxes.drafts().values(), (QList<Draft> {firstEdited, second}));
    QCOMPARE(boxes.filters().keys(), (QStringList {"2-1", "2-2", "2-3", "2-0"}));
    QCOMPARE(boxes.filters().get("2-0")->createdAt, 100);
    QCOMPARE(boxes.filters().get("2-3")->createdAt, 48);
    QCOMPARE(boxes.favUsers().keys(), QStringList {"u2"});
}

void TestRecordBoxes::unreadableBoxFileIsSetAside()
{
    QTemporaryDir dir;
    // 8192 bytes of 'x' are not a SQLite file.
    const QByteArray damaged(8192, 'x');
    {
        QFile file(dir.path() + "/filter_box.sqlite");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }

    RecordBoxes boxes(dir.path());
    // The unreadable file opens as an empty box that still takes writes.
    QCOMPARE(boxes.filters().count(), 0);
    boxes.filters().put({FilterType::Keyword, "cat", std::nullopt, 1});
    QCOMPARE(boxes.filters().count(), 1);

    const QStringList setAside = QDir(dir.path()).entryList({"filter_box.sqlite.unreadable-*"}, QDir::Files);
    QCOMPARE(setAside.size(), 1);
    QFile kept(dir.path() + '/' + setAside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The set-aside copy holds the original bytes unchanged.
    QCOMPARE(kept.readAll(), damaged);
}

QTEST_GUILESS_MAIN(TestRecordBoxes)
#include "tst_record_boxes.moc"
