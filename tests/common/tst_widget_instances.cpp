/*
 * Checks the saved list of placed widgets. A written list reads back equal and is kept from other
 * users. fromJson refuses a whole file when any entry has the wrong shape.
 */
#include "common/WidgetInstances.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

class TestWidgetInstances : public QObject {
    Q_OBJECT

private slots:
    void roundTripsPrivately()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TavloWidget/instances.json");
        // The negative y shows that positions travel through the file as signed integers.
        WidgetInstance chosen {"a", "large", QPoint(10, -20), {}};
        chosen.configuration.accountId = QStringLiteral("acc");
        chosen.configuration.sourceKey = QStringLiteral("42|search|tea");
        const QList<WidgetInstance> instances {chosen, {"b", "small", QPoint(), {}}};
        widgetInstances::write(path, instances);
        QCOMPARE(widgetInstances::read(path), instances);
        // Group reading, other reading and other writing must all be off.
        QCOMPARE(QFile(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
    }

    void readsStrictly_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count"); // -1: refused
        QTest::newRow("empty") << QByteArray("{\"instances\":[]}") << 0;
        // A null account reads as a choice not yet made, not as a reason to refuse the file.
        QTest::newRow("unset choices") << QByteArray(
            "{\"instances\":[{\"id\":\"a\",\"family\":\"small\",\"x\":1,\"y\":2,"
            "\"account\":null}]}") << 1;
        // Positions must be whole numbers: 1.5 is refused, not rounded.
        QTest::newRow("fractional position")
            << QByteArray("{\"instances\":[{\"id\":\"a\",\"family\":\"small\",\"x\":1.5,\"y\":2}]}") << -1;
        QTest::newRow("numeric source") << QByteArray(
            "{\"instances\":[{\"id\":\"a\",\"family\":\"small\",\"x\":1,\"y\":2,\"source\":3}]}")
                                        << -1;
        QTest::newRow("no id") << QByteArray("{\"instances\":[{\"family\":\"small\",\"x\":1,\"y\":2}]}")
                               << -1;
        QTest::newRow("array") << QByteArray("[]") << -1;
    }

    void readsStrictly()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        const auto instances = widgetInstances::fromJson(json);
        // A refused file gives no list at all, counted here as -1, so a count of zero still means
        // an accepted empty list.
        QCOMPARE(instances ? int(instances->size()) : -1, count);
    }
};

QTEST_GUILESS_MAIN(TestWidgetInstances)
#include "tst_widget_instances.moc"
