/*
 * Checks the catalog file the widget reads. It covers the exact key order Catalog::toJson writes
 * and reads back, and the all-or-nothing rules for loading catalog.json from the folder the
 * container variable names. It also covers how source keys split, how feed file names follow from
 * a key, and how AtomicFile replaces a file whole.
 */
#include "common/AtomicFile.h"
#include "common/TavloNames.h"
#include "common/WidgetCatalog.h"
#include "common/WidgetCatalogFile.h"
#include "common/WidgetFolder.h"
#include "common/WidgetSource.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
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
        // Version 2 and the empty status and keyword lists are written even though the catalog
        // never set them, and the text must read back into an equal catalog.
        const QByteArray expected
            = R"({"version":2,"filters":{"statusIds":[],"userIds":["spam"],"keywords":[]},)"
              R"("updatedAt":1765000000000,"selectedAccountId":"~a","accounts":[{"id":"~a",)"
              R"("name":"Ann","userId":"ann","searches":[{"query":"cats","name":"Cats"}],)"
              R"("users":[{"userId":"bob","name":"Bob"}]}]})";
        QCOMPARE(catalog.toJson(), expected);
        QCOMPARE(Catalog::fromJson(expected), std::optional(catalog));
    }

    // What the widget's option lists read, through the file in the container.
    void loadsByTheReaderRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("accounts");
        // A null array, unlike an empty one, tells the test to write no file at all.
        const QByteArray noFile;
        QTest::newRow("a newer version")
            << QByteArray(R"({"version":3,"accounts":[{"id":"a"}]})") << "" << QStringList {};
        QTest::newRow("no version") << QByteArray(R"({"accounts":[{"id":"a"}]})") << "" << QStringList {};
        QTest::newRow("an account with only its id")
            << QByteArray(R"({"version":2,"accounts":[{"id":"a"}]})") << "" << QStringList {"a"};
        QTest::newRow("null filters") << QByteArray(R"({"version":1,"filters":null,"accounts":[{"id":"a"}]})")
                                      << "" << QStringList {"a"};
        // One bad entry, here a favourite user without an id, makes the whole catalog load as the
        // default instead of dropping only that entry.
        QTest::newRow("a favourite user without id")
            << QByteArray(R"({"version":2,"accounts":[{"id":"a","users":[{"name":"x"}]}]})") << ""
            << QStringList {};
        QTest::newRow("a number for a text")
            << QByteArray(R"({"version":2,"selectedAccountId":4,"accounts":[{"id":"a"}]})") << ""
            << QStringList {};
        QTest::newRow("a version beyond any integer")
            << QByteArray(R"({"version":-1e300,"accounts":[{"id":"a"}]})") << "" << QStringList {};
        QTest::newRow("not JSON") << QByteArray("{") << "" << QStringList {};
        QTest::newRow("a missing file") << noFile << "" << QStringList {};
        QTest::newRow("no container")
            << QByteArray(R"({"version":2,"accounts":[{"id":"a"}]})") << "missing" << QStringList {};
    }

    void loadsByTheReaderRules()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, container);
        QFETCH(QStringList, accounts);
        QTemporaryDir dir;
        if (!text.isNull())
            AtomicFile::write(dir.filePath("home_widget/catalog.json"), text);
        // The variable points at a container inside the temporary folder; the "missing" row names
        // one that was never made.
        qputenv(names::kContainerDirEnv, dir.filePath(container).toUtf8());
        // The guard clears the variable even when a check below returns early, so the next row
        // starts without it.
        auto unset = qScopeGuard([] { qunsetenv(names::kContainerDirEnv); });
        // The folder URL is built from the variable alone, so it is given even when the container
        // does not exist.
        QCOMPARE(catalogDirectoryURL(),
            std::optional(QUrl::fromLocalFile(QDir::cleanPath(dir.filePath(container)) + "/home_widget")));

        const Catalog catalog = loadCatalog();
        QStringList ids;
        for (const CatalogAccount& account : catalog.accounts) {
            ids.append(account.id);
            // In these rows accounts carry only their ids, so every other field must come back
            // empty rather than invented.
            QVERIFY(account.name.isEmpty() && account.userId.isEmpty());
            QVERIFY(account.searches.isEmpty() && account.users.isEmpty());
        }
        QCOMPARE(ids, accounts);
        if (accounts.isEmpty())
            QCOMPARE(catalog, defaultCatalog());
        QCOMPARE(catalog.filters, CatalogFilters());
    }

    // A key splits at its first two "|"; the value keeps any further ones.
    void parsesSourceKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("parsed");
        // Only the first two "|" split the key, so the query "a|b" keeps its bar and the key comes
        // back unchanged.
        QTest::newRow("a search holding |") << "42|search|a|b"
                                            << "42|search|a|b";
        QTest::newRow("browse with a value") << "42|browse|x"
                                             << "42|browse|x";
        QTest::newRow("browse") << "42|browse|"
                                << "42|browse|";
        QTest::newRow("a user") << "~a|user|u1"
                                << "~a|user|u1";
        // Empty expectations mark keys that parse to nothing: a search needs a query, the account
        // must not be empty, the kind must match in lower case, and three parts are required.
        QTest::newRow("a search without query") << "42|search|"
                                                << "";
        QTest::newRow("no account") << "|browse|"
                                    << "";
        QTest::newRow("a kind in other case") << "42|Search|q"
                                              << "";
        QTest::newRow("two parts") << "42|browse"
                                   << "";
        QTest::newRow("one part") << "42"
                                  << "";
    }

    void parsesSourceKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, parsed);
        const std::optional<WidgetSource> source = parseSourceKey(key);
        QCOMPARE(source ? source->key() : QString(), parsed);
    }

    void namesFeedFilesBySourceKey()
    {
        const WidgetSource browse {"42", WidgetSourceKind::Browse, ""};
        QCOMPARE(browse.key(), QStringLiteral("42|browse|"));
        // The feed file name is a hex form of the whole key, so keys that differ only in kind get
        // different files.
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
        // The mask 0x0077 covers every group and other permission bit, so none of them may be set
        // on the written file.
        QCOMPARE(file.permissions() & 0x0077, QFileDevice::Permissions());
        // Only catalog.json may remain, so any temporary file used for the replacement must be
        // gone afterwards.
        QCOMPARE(QDir(dir.filePath("home_widget")).entryList(QDir::Files), QStringList {"catalog.json"});
        // catalog.json is a file here, so a path beneath it cannot be made, and the write must
        // throw.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error, AtomicFile::write(dir.filePath("home_widget/catalog.json/x"), "y"));
    }
};

QTEST_GUILESS_MAIN(WidgetCatalogTest)
#include "tst_widget_catalog.moc"
