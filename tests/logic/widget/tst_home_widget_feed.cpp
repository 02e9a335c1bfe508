/*
 * Tests the widget feed end to end, each test on a fresh WidgetFeedWorld whose secret store holds
 * only the tester account. A test drives the feed through catalogChanged, refresh, clear,
 * fetchForWidget or widgetFetchFinished and awaits each call to its end. It then checks what the
 * feed left behind: the files in the container's home_widget folder, the "widget-credentials" item
 * in the secure store, the test host's reload and refresh counters, and the requests the fake
 * service logged. Time-based rules are checked by advancing the fake clock between calls.
 */
#include "WidgetFeedWorld.h"
#include "common/WidgetCatalog.h"
#include "common/WidgetCredentials.h"
#include "common/WidgetFolder.h"
#include "common/WidgetSource.h"
#include "tests/common/AwaitTask.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace tavlo;
using namespace tavlo::fake;
using namespace std::chrono_literals;

namespace {

// The account every test starts with; its token pair is the one the fake service knows by default,
// and its saved searches come back as kFixtureSearches.
UserAccount tester()
{
    return testAccount("~tT5aLvO1tst", "tavlo_tester", "测试账号");
}

// A second account with a token pair of its own, for sources that name two accounts.
UserAccount second()
{
    return testAccount("~s2ND", "second_one", "Second", "test-access-token-2", "test-access-secret-2");
}

// The saved searches the fake service answers for the tester, in the exact bytes and order the
// catalog writes them; the tests count three of them.
const QByteArray kFixtureSearches = R"([{"query":"晚霞","name":"晚霞"},{"query":"Tavlo","name":"Tavlo"},)"
                                    R"({"query":"798 艺术区","name":"798 艺术区"}])";

// Plants a one-byte file, creating its folders, whose modification time lies `age` before now. For
// example, 120s gives a file two minutes old, which counts as abandoned. A failing QVERIFY here
// returns from touch only, and the test goes on.
void touch(const QString& path, std::chrono::seconds age)
{
    QFile file(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTimeUtc().addSecs(-age.count()), QFileDevice::FileModificationTime));
}

// Gives an empty object when the file can't be opened, so the checks after it fail on missing
// values instead of crashing.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class HomeWidgetFeedTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WidgetFeedWorld> m_world;

    // Replaces the account list in the secret store the feed was built over; the list is loaded
    // first and then saved over.
    void storeAccounts(const QList<UserAccount>& accounts)
    {
        awaitTask(m_world->secrets->getAccountList());
        awaitTask(m_world->secrets->saveAccountList(accounts));
    }

    // Counts every saved-search request since the world was built, because the request log is not
    // cleared between the two catalog writes of a test.
    int savedSearchFetches() const
    {
        return int(m_world->service.requestsTo("/saved_searches/list.json").size());
    }

private slots:
    // Each test function, and each data row, gets a new world with a new folder, new environment
    // paths and a new clock. Only the tester account is stored.
    void init()
    {
        m_world = std::make_unique<WidgetFeedWorld>();
        storeAccounts({tester()});
    }

    void cleanup() { m_world.reset(); }

    void writesTheExactCatalogAndNoTokens()
    {
        m_world->boxes->favUsers().put({"sakura_k", "さくら", std::nullopt, 1000});
        m_world->boxes->favUsers().put({"wangxing", "王兴", std::nullopt, 2000});
        m_world->boxes->filters().put({FilterType::Keyword, "广告", std::nullopt, 1});
        m_world->preferences->setSelectedAccountId(tester().uniqueId);

        awaitTask(m_world->feed->catalogChanged());

        // Compared byte for byte. The expected bytes include the filter keyword, updatedAt from
        // the fake clock, kFixtureSearches from the service, and the users with wangxing (2000)
        // listed before sakura_k (1000).
        QCOMPARE(m_world->catalogBytes(),
            R"({"version":2,"filters":{"statusIds":[],"userIds":[],"keywords":["广告"]},)"
            R"("updatedAt":1765000000000,"selectedAccountId":"~tT5aLvO1tst","accounts":[{"id":"~tT5aLvO1tst",)"
            R"("name":"测试账号","userId":"tavlo_tester","searches":)"
                + kFixtureSearches + R"(,"users":[{"userId":"wangxing","name":"王兴"},)"
                + R"({"userId":"sakura_k","name":"さくら"}]}]})");
        QCOMPARE(m_world->host->reloads, 1);
        // The tokens live only in the secure store under "widget-credentials"; the catalog file
        // must not contain them.
        const auto shared
            = WidgetCredentials::fromJson(m_world->secureStore->items.value("widget-credentials").toUtf8());
        QVERIFY(shared);
        QCOMPARE(shared->tokens(tester().uniqueId)->token, QStringLiteral("test-access-token"));
        // 0x0077 covers every group and other permission bit, and none of them may be set on the
        // catalog.
        QCOMPARE(QFileInfo(m_world->widgetFile("catalog.json")).permissions() & 0x0077,
            QFileDevice::Permissions());
        QVERIFY(!m_world->catalogBytes().contains("test-access"));
    }

    void reusesSavedSearchesForHalfAnHour_data()
    {
        QTest::addColumn<std::chrono::milliseconds>("later");
        QTest::addColumn<bool>("refetch");
        QTest::addColumn<int>("fetches");
        // Rows differ only in how far the clock moves and whether a refetch is forced; fetches
        // counts the saved-search requests of both writes.
        QTest::newRow("29 minutes later, reused") << std::chrono::milliseconds(29min) << false << 1;
        QTest::newRow("31 minutes later, fetched") << std::chrono::milliseconds(31min) << false << 2;
        QTest::newRow("at once with refetch, fetched") << 0ms << true << 2;
    }

    void reusesSavedSearchesForHalfAnHour()
    {
        QFETCH(std::chrono::milliseconds, later);
        QFETCH(bool, refetch);
        QFETCH(int, fetches);
        awaitTask(m_world->feed->catalogChanged());
        const qint64 first = Catalog::fromJson(m_world->catalogBytes())->updatedAt;
        m_world->clock.advance(later);
        awaitTask(m_world->feed->catalogChanged(refetch));
        QCOMPARE(savedSearchFetches(), fetches);
        const std::optional<Catalog> catalog = Catalog::fromJson(m_world->catalogBytes());
        // When the searches are reused, updatedAt stays the same. When they are fetched, it moves
        // by the clock step: in the 31-minute row, updatedAt = first + 1,860,000 ms, and in the
        // refetch row, first + 0.
        QCOMPARE(catalog->updatedAt, fetches == 1 ? first : first + later.count());
        QCOMPARE(catalog->accounts.first().searches.size(), 3);
    }

    void aFailedSearchFetchKeepsTheOldSearches()
    {
        awaitTask(m_world->feed->catalogChanged());
        // From here the service answers the saved searches with a 500, so the forced refetch below
        // fails.
        m_world->service.setAnswer("GET", "/saved_searches/list.json", FakeAnswer::text(500, "down"));
        awaitTask(m_world->feed->catalogChanged(true));
        QCOMPARE(savedSearchFetches(), 2);
        // The failed fetch still counts as a request, yet the catalog keeps the three searches
        // from the first write.
        QCOMPARE(Catalog::fromJson(m_world->catalogBytes())->accounts.first().searches.size(), 3);
    }

    void withoutAContainerNothingIsWritten()
    {
        // The host now answers the container path with nothing, so neither a catalog nor
        // credentials may appear.
        m_world->host->containerPath.reset();
        awaitTask(m_world->feed->catalogChanged());
        awaitTask(m_world->feed->refresh({tester()}));
        QVERIFY(!QFileInfo::exists(m_world->container));
        QVERIFY(!m_world->secureStore->items.contains("widget-credentials"));
    }

    void nothingToWriteWithoutAccounts()
    {
        // With an empty account list, nothing is written and the host is never asked to reload.
        storeAccounts({});
        awaitTask(m_world->feed->catalogChanged());
        awaitTask(m_world->feed->refresh({}));
        QVERIFY(!QFileInfo::exists(m_world->container));
        QCOMPARE(m_world->host->reloads, 0);
    }

    void abandonedTemporaryFilesGoAfterAMinute()
    {
        // One leftover is two minutes old and the other ten seconds old. The refresh removes only
        // the first one and writes catalog.json beside the second.
        touch(m_world->widgetFile("catalog.json.1-2-3.writing"), 120s);
        touch(m_world->widgetFile("catalog.json.4-5-6.writing"), 10s);
        awaitTask(m_world->feed->refresh({tester()}));
        QCOMPARE(
            m_world->widgetFolderEntries(), (QStringList {"catalog.json", "catalog.json.4-5-6.writing"}));
    }

    void clearingLeavesTheExactEmptyCatalog()
    {
        awaitTask(m_world->feed->catalogChanged());
        // The thumbs entry sits in a subfolder, which clearing also has to take away.
        for (const char* name : {"feeds.json", "notifications.json", "feed-abc.json", "thumbs/123"})
            touch(m_world->widgetFile(name), 0s);
        m_world->preferences->setHomeWidgetLastRefresh(5);

        awaitTask(m_world->feed->clear());

        QCOMPARE(m_world->catalogBytes(), kEmptyCatalogBytes);
        QCOMPARE(m_world->widgetFolderEntries(), QStringList {"catalog.json"});
        QVERIFY(!m_world->secureStore->items.contains("widget-credentials"));
        QCOMPARE(m_world->preferences->homeWidgetLastRefresh(), 0);
        // Two reloads: one from the catalogChanged at the start and one from clear.
        QCOMPARE(m_world->host->reloads, 2);
    }

    void aFailedFetchDoesNotStopLaterRefreshes()
    {
        // The locked store makes this fetch fail. The refresh after unlocking must still write a
        // readable catalog.
        m_world->secureStore->locked = true;
        awaitTask(m_world->feed->fetchForWidget(true));
        m_world->secureStore->locked = false;
        awaitTask(m_world->feed->refresh({tester()}));
        QVERIFY(Catalog::fromJson(m_world->catalogBytes()));
    }

    void writesTheFeedsOfConfiguredSources()
    {
        storeAccounts({tester(), second()});
        awaitTask(m_world->feed->catalogChanged());
        const auto source = [](const char* account, const char* kind, const char* value) {
            return QVariantMap {{"accountId", account}, {"kind", kind}, {"value", value}};
        };
        // Of these eight sources, four keep a feed file. The search with an empty value, the
        // unknown "photos" kind, the unknown "~gone" account and the repeated search are left out.
        // A browse with a value keeps that value in its key.
        m_world->host->configuredSources
            = {source("~tT5aLvO1tst", "browse", ""), source("~tT5aLvO1tst", "search", "晚霞"),
                source("~s2ND", "user", "wangxing"), source("~tT5aLvO1tst", "browse", "ignored"),
                source("~tT5aLvO1tst", "search", ""), source("~tT5aLvO1tst", "photos", "x"),
                source("~gone", "browse", ""), source("~tT5aLvO1tst", "search", "晚霞")};
        // A file for the unknown account, which the fetch must remove even though a source names
        // it.
        touch(m_world->widgetFile(widgetFolder::feedFileName("~gone|browse|")), 0s);
        const int reloadsBefore = m_world->host->reloads;

        awaitTask(m_world->feed->fetchForWidget(false));

        QStringList expected {"catalog.json"};
        for (const char* key : {"~tT5aLvO1tst|browse|", "~tT5aLvO1tst|search|晚霞", "~s2ND|user|wangxing",
                 "~tT5aLvO1tst|browse|ignored"})
            expected << widgetFolder::feedFileName(QString::fromUtf8(key));
        expected.sort();
        QCOMPARE(m_world->widgetFolderEntries(), expected);
        const QJsonObject search
            = readJson(m_world->widgetFile(widgetFolder::feedFileName("~tT5aLvO1tst|search|晚霞")));
        QCOMPARE(search.value("version").toInt(), 2);
        QCOMPARE(search.value("kind").toString(), QStringLiteral("search"));
        QCOMPARE(search.value("title").toString(), QStringLiteral("晚霞"));
        QCOMPARE(search.value("accountName").toString(), QStringLiteral("测试账号"));
        QVERIFY(!search.value("statuses").toArray().isEmpty());
        // The entry keys, listed in sorted order by QJsonObject.
        QCOMPARE(search.value("statuses").toArray().first().toObject().keys(),
            (QStringList {"createdAt", "id", "name", "photo", "text", "userId"}));
        const QJsonObject user
            = readJson(m_world->widgetFile(widgetFolder::feedFileName("~s2ND|user|wangxing")));
        QVERIFY(!user.value("title").toString().isEmpty());
        QCOMPARE(m_world->host->reloads, reloadsBefore + 1);
        QVERIFY(m_world->preferences->homeWidgetLastRefresh() > 0);

        // Fetched moments ago: nothing is asked again unless forced.
        m_world->service.clearRequests();
        awaitTask(m_world->feed->fetchForWidget(false));
        QVERIFY(m_world->service.requests().isEmpty());
        awaitTask(m_world->feed->fetchForWidget(true));
        // A forced fetch asks the service again: four requests, as many as the feed files written
        // above.
        QCOMPARE(m_world->service.requests().size(), 4);
        awaitTask(m_world->feed->widgetFetchFinished());
        // widgetFetchFinished reports to the host once, through the refreshFinished method.
        QCOMPARE(m_world->host->refreshesFinished, 1);
    }

    // Only the first eight sources are fetched; the feed files of the placed
    // widgets after them stay, those of no placed widget go.
    void keepsTheFeedsOfPlacedWidgetsPastTheFetchedOnes()
    {
        awaitTask(m_world->feed->catalogChanged());
        QVariantList configured;
        QStringList keys;
        // kMaxSources + 2 search sources, so the last two (indices 8 and 9 here) are placed but
        // not fetched.
        for (int i = 1; i <= HomeWidgetFeed::kMaxSources + 2; ++i) {
            const QString query = QStringLiteral("q%1").arg(i);
            configured.append(
                QVariantMap {{"accountId", "~tT5aLvO1tst"}, {"kind", "search"}, {"value", query}});
            keys.append("~tT5aLvO1tst|search|" + query);
        }
        m_world->host->configuredSources = configured;
        // Feed files for the two unfetched sources, which must stay, and for a source no widget
        // has, which must go.
        for (const QString& key : {keys.at(8), keys.at(9), QStringLiteral("~tT5aLvO1tst|search|unplaced")})
            touch(m_world->widgetFile(widgetFolder::feedFileName(key)), 0s);
        m_world->service.clearRequests();

        QVERIFY(!awaitTask(m_world->feed->fetchForWidget(true)));

        QCOMPARE(
            m_world->service.requestsTo("/search/public_timeline.json").size(), HomeWidgetFeed::kMaxSources);
        QStringList expected {"catalog.json"};
        for (const QString& key : std::as_const(keys))
            expected << widgetFolder::feedFileName(key);
        expected.sort();
        QCOMPARE(m_world->widgetFolderEntries(), expected);
    }
};

QTEST_GUILESS_MAIN(HomeWidgetFeedTest)
#include "tst_home_widget_feed.moc"
