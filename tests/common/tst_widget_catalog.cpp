#include "common/AtomicFile.h"
#include "common/WidgetCatalog.h"
#include "common/WidgetFolder.h"
#include "common/WidgetSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

class WidgetCatalogTest : public QObject {
    Q_OBJECT

private slots:
    void writesKeysInTheFileOrder()
    {
        Catalog catalog;
        catalog.filters.userIds = {"spam"};
        catalog.updatedAt = 1765000000000;
        catalog.selectedAccountId = "~a";
        catalog.accounts = {{"~a", "Ann", "ann", {{"cats", "Cats"}}, {{"bob", "Bob"}}}};
        const QByteArray expected
            = R"({"version":2,"filters":{"statusIds":[],"userIds":["spam"],"keywords":[]},)"
              R"("updatedAt":1765000000000,"selectedAccountId":"~a","accounts":[{"id":"~a",)"
              R"("name":"Ann","userId":"ann","searches":[{"query":"cats","name":"Cats"}],)"
              R"("users":[{"userId":"bob","name":"Bob"}]}]})";
        QCOMPARE(catalog.toJson(), expected);
        QCOMPARE(Catalog::fromJson(expected), std::optional(catalog));
    }

    void readsByTheReaderRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("accounts");
        QTest::newRow("a newer version")
            << QByteArray(R"({"version":3,"accounts":[{"id":"a"}]})") << false << 0;
        QTest::newRow("no version") << QByteArray(R"({"accounts":[{"id":"a"}]})") << false << 0;
        QTest::newRow("an account with only its id")
            << QByteArray(R"({"version":2,"accounts":[{"id":"a"}]})") << true << 1;
        QTest::newRow("null filters") << QByteArray(R"({"version":1,"filters":null})") << true << 0;
        QTest::newRow("a starred user without id")
            << QByteArray(R"({"version":2,"accounts":[{"id":"a","users":[{"name":"x"}]}]})") << false << 0;
        QTest::newRow("a number for a text")
            << QByteArray(R"({"version":2,"selectedAccountId":4})") << false << 0;
        QTest::newRow("not JSON") << QByteArray("{") << false << 0;
    }

    void readsByTheReaderRules()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        QFETCH(int, accounts);
        const std::optional<Catalog> catalog = Catalog::fromJson(text);
        QCOMPARE(catalog.has_value(), readable);
        if (catalog)
            QCOMPARE(catalog->accounts.size(), accounts);
    }

    void namesFeedFilesBySourceKey()
    {
        const WidgetSource browse {"42", WidgetSourceKind::Browse, ""};
        QCOMPARE(browse.key(), QStringLiteral("42|browse|"));
        QCOMPARE(widgetFolder::feedFileName(browse.key()),
            QStringLiteral("feed-ab7f082310d69f109c052dfdb015913a727090f5053aa8159b630e66eda678a2.json"));
        QVERIFY(widgetFolder::feedFileName("42|search|") != widgetFolder::feedFileName(browse.key()));
    }

    void replacesFilesWhole()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("home_widget/catalog.json");
        AtomicFile::write(target, "first");
        AtomicFile::write(target, "second");
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QCOMPARE(file.permissions() & 0x0077, QFileDevice::Permissions());
        QCOMPARE(QDir(dir.filePath("home_widget")).entryList(QDir::Files), QStringList {"catalog.json"});
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, AtomicFile::write(dir.filePath("home_widget/catalog.json/x"), "y"));
    }
};

QTEST_GUILESS_MAIN(WidgetCatalogTest)
#include "tst_widget_catalog.moc"
