/*
 * Checks that OrderedJsonObject writes keys in the order they were first inserted, through nested
 * objects, arrays, numbers, booleans and text. It also checks that its text, once parsed by Qt's
 * JSON reader, gives the same object as its own toJsonObject.
 */
#include "common/OrderedJsonObject.h"

#include <QJsonDocument>
#include <QTest>

using namespace tavlo;

class OrderedJsonTest : public QObject {
    Q_OBJECT

private slots:
    void writesKeysInInsertionOrder();
    void writesTextThatParsesBack();
};

void OrderedJsonTest::writesKeysInInsertionOrder()
{
    OrderedJsonObject inner;
    inner.insert(QStringLiteral("z"), 1).insert(QStringLiteral("a"), true);
    OrderedJsonObject outer;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the expected text proves the
    // 64-bit integer is written exactly and not through a floating-point value.
    outer.insert(QStringLiteral("b"), std::optional<QString>())
        .insert(QStringLiteral("a"), std::vector<OrderedJsonValue> {inner, 2.5, "x"})
        .insert(QStringLiteral("c"), Q_INT64_C(9007199254740993));
    // Setting a key again keeps its place.
    outer.insert(QStringLiteral("b"), QStringLiteral("now set"));

    QCOMPARE(outer.toJsonText(),
        QByteArray(R"({"b":"now set","a":[{"z":1,"a":true},2.5,"x"],"c":9007199254740993})"));
    QCOMPARE(outer.keys(), QStringList({"b", "a", "c"}));
}

void OrderedJsonTest::writesTextThatParsesBack()
{
    const QString awkward
        = QStringLiteral("quote \" backslash \\ newline \n tab \t nul \u0001 转@<a href=\"/q/x\">x</a>");
    OrderedJsonObject object;
    object.insert(awkward, awkward);
    const QJsonDocument parsed = QJsonDocument::fromJson(object.toJsonText());
    QVERIFY(parsed.isObject());
    QCOMPARE(parsed.object(), object.toJsonObject());
    QCOMPARE(parsed.object().value(awkward).toString(), awkward);
}

QTEST_GUILESS_MAIN(OrderedJsonTest)
#include "tst_ordered_json.moc"
