/*
 * Tests of SearchCubit against the fake API: local search history, saved searches and trends
 * fetched from the server, the callback run when a saved search changes, and persistence through
 * CubitStorage. Each slot starts a fresh fake server, a temporary storage folder and a zeroed
 * change counter. make() builds every cubit with a callback that bumps that counter, so a test can
 * count how often the catalog was told of a change.
 */
#include "data/boxes/CubitStorage.h"
#include "logic/search/SearchCubit.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// Path of the saved-searches list request, counted to see whether a change was followed by a
// refetch.
const QByteArray kSavedList = "/saved_searches/list.json";

// An HTTP 500 JSON answer, used to make one endpoint fail.
FakeAnswer failing()
{
    return FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "down"}}));
}

} // namespace

class TestSearchCubit : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_api.emplace();
        QVERIFY(m_api->start());
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
        m_catalogChanges = 0;
    }

    void cleanup()
    {
        m_storage.reset();
        m_api.reset();
    }

    void historyKeepsEachQueryOnceNewestLast_data()
    {
        // Each operation is "+q" to add q, "-q" to delete q, or "clear"; history is the expected
        // list afterwards, oldest first.
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("history");

        // Adding "a" again moves it behind "b" instead of keeping a second copy: +a, +b, +a gives
        // b, a.
        QTest::newRow("add moves an existing query to the end")
            << QStringList {"+a", "+b", "+a"} << QStringList {"b", "a"};
        QTest::newRow("delete removes the query") << QStringList {"+a", "+b", "-a"} << QStringList {"b"};
        QTest::newRow("clear empties") << QStringList {"+a", "+b", "clear"} << QStringList {};
    }

    void historyKeepsEachQueryOnceNewestLast()
    {
        QFETCH(QStringList, operations);
        QFETCH(QStringList, history);
        SearchCubit cubit = make();
        for (const QString& operation : operations) {
            if (operation == "clear")
                cubit.clearSearchHistory();
            else if (operation.startsWith(u'+'))
                cubit.addSearchHistory(operation.mid(1));
            else
                cubit.deleteSearchHistory(operation.mid(1));
        }
        QCOMPARE(cubit.state().searchHistory, history);
    }

    void displayedHistoryLeavesOutSavedAndTrendingQueries()
    {
        SearchCubit cubit = make();
        // After the fetch only "x" and "y" stay displayed, so the other two queries are among the
        // saved or trending ones the fake returns.
        for (const QString& query : {"晚霞", "x", "初雪", "y"})
            cubit.addSearchHistory(query);
        awaitTask(cubit.fetchSearches());

        QCOMPARE(cubit.state().savedSearches.size(), 3);
        QVERIFY(cubit.state().trends);
        QCOMPARE(cubit.state().displaySearchHistory(), (QStringList {"x", "y"}));
        // savedSearchForQuery finds a saved search by its query text and is empty for a query that
        // is not saved.
        QCOMPARE(cubit.savedSearchForQuery("Tavlo")->id, 1202);
        QVERIFY(!cubit.savedSearchForQuery("x"));
    }

    void failedFetchKeepsTheLastSearches()
    {
        SearchCubit cubit = make();
        awaitTask(cubit.fetchSearches());
        // After one good fetch the trends start failing; the second fetch must keep the three
        // saved searches and the trends from the first.
        fake().setAnswer("GET", "/trends/list.json", failing());

        awaitTask(cubit.fetchSearches());

        QCOMPARE(cubit.state().savedSearches.size(), 3);
        QVERIFY(cubit.state().trends);
        QVERIFY(!cubit.state().isFetching);
    }

    void savedSearchChangeTellsTheCatalogAndRefetches_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<int>("answer");
        QTest::newRow("created") << true << 200;
        QTest::newRow("deleted") << false << 200;
        QTest::newRow("create failed") << true << 500;
        QTest::newRow("delete failed") << false << 500;
    }

    void savedSearchChangeTellsTheCatalogAndRefetches()
    {
        QFETCH(bool, create);
        QFETCH(int, answer);
        // Only the endpoint under test is made to fail; a successful row uses the fake's default
        // answer.
        const QByteArray path = create ? "/saved_searches/create.json" : "/saved_searches/destroy.json";
        if (answer != 200)
            fake().setAnswer("POST", path, failing());
        SearchCubit cubit = make();

        SavedSearch saved;
        saved.id = 1201;
        // Deleting needs only the id of the saved search.
        awaitTask(create ? cubit.createSavedSearch("晚霞") : cubit.deleteSavedSearch(saved));

        const bool succeeded = answer == 200;
        QCOMPARE(fake().requestsTo(path).size(), 1);
        // On success the callback fires once and the list is refetched once, giving three saved
        // searches; on failure neither happens, an error is recorded and the list stays empty.
        QCOMPARE(m_catalogChanges, succeeded ? 1 : 0);
        QCOMPARE(fake().requestsTo(kSavedList).size(), succeeded ? 1 : 0);
        QCOMPARE(cubit.state().searchError.has_value(), !succeeded);
        QCOMPARE(cubit.state().savedSearches.size(), succeeded ? 3 : 0);
    }

    void searchesAndHistoryAreStored()
    {
        {
            // The first cubit is destroyed before flush, so the restored one can only read what
            // was stored.
            SearchCubit cubit = make();
            cubit.addSearchHistory("x");
            awaitTask(cubit.fetchSearches());
        }
        m_storage->flush();

        SearchCubit restored = make();
        QCOMPARE(restored.state().savedSearches.size(), 3);
        QCOMPARE(restored.state().trends->trends.size(), 3);
        QCOMPARE(restored.state().searchHistory, QStringList {"x"});
    }

private:
    SearchCubit make()
    {
        return SearchCubit(m_api->repository(), m_storage, [this] { ++m_catalogChanges; });
    }
    FakeService& fake() { return m_api->service(); }

    std::optional<FakeApi> m_api;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
    int m_catalogChanges = 0;
};

QTEST_GUILESS_MAIN(TestSearchCubit)

#include "tst_search_cubit.moc"
