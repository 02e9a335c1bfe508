/*
 * Exercises the browse widget's data path. BrowseProvider reads a feed file through FeedStore,
 * refetches the public timeline only when the stored feed is stale or empty, writes the result
 * back and turns the feed into timed entries sized for a widget family. ThumbnailCache stores,
 * trims, selects and decodes photos. Rig wires one provider over a temporary folder, a locally
 * listening service and two callbacks, so a test can change the catalog or clock after
 * construction and the provider sees it on its next call. Each asynchronous result is awaited with
 * awaitTask.
 */
#include "BrowseProvider.h"

#include "FakeService.h"
#include "KnownTokens.h"
#include "tests/common/AwaitTask.h"

#include "common/OptionKey.h"
#include "common/WidgetFolder.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

using namespace tavlo;

namespace {

// Every age and expected time counts from this fixed instant, and the rig's clock returns it, so
// no result depends on when the test runs.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

// Builds a timeline page of count statuses, all created newestAgeSeconds before kNow, each with an
// optional photo URL under "photo" and "imageurl".
QByteArray page(int count, qint64 newestAgeSeconds = 30, const QString& photo = {})
{
    QJsonArray statuses;
    const QDateTime created = kNow.addSecs(-newestAgeSeconds);
    for (int i = 0; i < count; ++i) {
        // The C locale keeps day and month names in English whatever the machine's locale.
        QJsonObject status {{"id", QStringLiteral("s%1").arg(i)},
            {"text", QStringLiteral("status %1").arg(i)},
            {"created_at",
                QLocale::c().toString(created, QStringLiteral("ddd MMM dd HH:mm:ss '+0000' yyyy"))}};
        if (!photo.isEmpty())
            status.insert("photo", QJsonObject {{"imageurl", photo}});
        statuses.append(status);
    }
    return QJsonDocument(statuses).toJson(QJsonDocument::Compact);
}

// A cached feed for account "42" with statuses c0, c1 and so on; callers pass updatedAt in
// milliseconds since the epoch.
BrowseFeed feedOf(int statuses, double updatedAt)
{
    BrowseFeed feed;
    feed.accountId = QStringLiteral("42");
    feed.updatedAt = updatedAt;
    for (int i = 0; i < statuses; ++i)
        feed.statuses.append({QStringLiteral("c%1").arg(i), QStringLiteral("cached"), {}, {}, 0, {}});
    return feed;
}

CatalogAccount accountWithId(const QString& id)
{
    CatalogAccount account;
    account.id = id;
    return account;
}

// One provider over a temporary widget folder, the fake service and a clock
// the test sets.
struct Rig {
    // Members are built in declaration order, so the folder, the service, its listen call and the
    // network manager exist before the store, cache, client and provider that take them.
    QTemporaryDir dir;
    fake::FakeService service;
    // listen runs during construction, before the client reads baseUrl below; the constructor
    // aborts the run if it failed.
    bool listening = service.listen();
    QNetworkAccessManager network;
    QDateTime now = kNow;
    std::optional<Catalog> catalog;
    FeedStore feeds {dir.path()};
    ThumbnailCache thumbnails {network, dir.filePath("thumbs"), true};
    FanfouClient client {network, &knownTokens, service.baseUrl()};
    // Both callbacks read the rig's fields on every call, so replacing catalog or moving now after
    // construction changes what the provider sees.
    BrowseProvider provider {client, feeds, thumbnails, [this] { return catalog; }, [this] { return now; }};
    SelectFeedIntent configuration;

    // The catalog lists only account 42, and the configuration selects its public timeline
    // "42|browse|" with display text "Browse".
    Rig()
    {
        if (!listening)
            qFatal("the fake cannot listen");
        Catalog listed;
        listed.accounts.append(accountWithId("42"));
        catalog = listed;
        configuration.sourceKey = encodeOptionKey("Browse", "42|browse|");
    }

    // The feed's file name comes from the source key alone, so this is the file the provider reads
    // and writes for the configured source.
    QString feedPath() const { return dir.filePath(widgetFolder::feedFileName("42|browse|")); }
    // Counts timeline requests the service received, which tells a fetch from a cache hit.
    int fetches() const { return int(service.requestsTo("/statuses/public_timeline.json").size()); }
    void answer(const QByteArray& body)
    {
        service.setAnswer(
            "GET", "/statuses/public_timeline.json", fake::FakeAnswer::text(200, body, "application/json"));
    }
};

// Creates or empties a file and sets its modification time, which the trims below order by; any
// failure aborts the run.
void touch(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestBrowseProvider : public QObject {
    Q_OBJECT

private slots:
    void entryOffsets_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("last");
        // Feeds under an hour old get 20 entry offsets ending at 3300 s, and a time in the future
        // counts as new; from an hour on there are 4, ending at 2700 s.
        QTest::newRow("future") << qint64(-5) << 20 << qint64(3300);
        QTest::newRow("new") << qint64(0) << 20 << qint64(3300);
        QTest::newRow("just under an hour") << qint64(3599) << 20 << qint64(3300);
        QTest::newRow("an hour") << qint64(3600) << 4 << qint64(2700);
        QTest::newRow("years") << qint64(100000000000) << 4 << qint64(2700);
    }

    void entryOffsets()
    {
        QFETCH(qint64, age);
        QFETCH(int, count);
        QFETCH(qint64, last);
        const QList<qint64> offsets = BrowseProvider::entryOffsets(age);
        QCOMPARE(int(offsets.size()), count);
        QCOMPARE(offsets.last(), last);
        if (count == 20) {
            // Between the tenth and twelfth offsets the step widens from 60 s to 300 s: 540, 600,
            // 900.
            QCOMPARE(offsets.mid(9, 3), (QList<qint64> {540, 600, 900}));
        }
    }

    void fetchesOnlyWhenStale_data()
    {
        QTest::addColumn<int>("cachedStatuses");
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<int>("fetches");
        // The cache holds for less than 600 s: at 599 s no request is made, at 600 s one is.
        QTest::newRow("599 s") << 3 << qint64(599) << 0;
        QTest::newRow("600 s") << 3 << qint64(600) << 1;
        // An empty cached feed is fetched again however fresh, as is one dated ahead of the clock.
        QTest::newRow("empty feed, just written") << 0 << qint64(1) << 1;
        QTest::newRow("dated in the future") << 3 << qint64(-60) << 1;
    }

    void fetchesOnlyWhenStale()
    {
        QFETCH(int, cachedStatuses);
        QFETCH(qint64, ageSeconds);
        QFETCH(int, fetches);
        Rig rig;
        rig.answer(page(5));
        // The feed is stored under the name the provider derives from the configuration's source
        // key.
        rig.feeds.writeFeed(feedOf(cachedStatuses, double(kNow.addSecs(-ageSeconds).toMSecsSinceEpoch())),
            widgetFolder::feedFileName("42|browse|"));
        const BrowseFeed feed = awaitTask(rig.provider.loadFeed(rig.configuration));
        QCOMPARE(rig.fetches(), fetches);
        // A fetch replaces the cached statuses with the 5 the page carries; otherwise the cached
        // ones come back.
        QCOMPARE(int(feed.statuses.size()), fetches ? 5 : cachedStatuses);
        if (fetches) {
            // The fetched feed is stamped with the clock's time in milliseconds.
            QCOMPARE(feed.updatedAt, double(kNow.toMSecsSinceEpoch()));
            // What was returned is also what the store now reads back for that account and source.
            QCOMPARE(rig.feeds.cachedFeed({"42", WidgetSourceKind::Browse, {}}, rig.catalog), feed);
            // The written file must not be readable by group or others.
            QCOMPARE(QFile(rig.feedPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                QFile::Permissions());
        }
    }

    void anEmptyFetchLeavesTheFile()
    {
        Rig rig;
        // An empty page is a fetch that changes nothing: the file stays byte for byte.
        rig.answer("[]");
        rig.feeds.writeFeed(feedOf(2, 1000), widgetFolder::feedFileName("42|browse|"));
        QFile before(rig.feedPath());
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        const BrowseTimeline timeline
            = awaitTask(rig.provider.timeline(rig.configuration, WidgetFamily::Small));
        QCOMPARE(rig.fetches(), 1);
        QFile after(rig.feedPath());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        // The cached feed is shown instead; a small widget shows one status, the first cached one.
        QCOMPARE(timeline.entries.first().statuses.size(), 1);
        QCOMPARE(timeline.entries.first().statuses.first().id, QStringLiteral("c0"));
    }

    void anAccountTheCatalogDropsShowsNothing()
    {
        Rig rig;
        rig.answer(page(3));
        rig.feeds.writeFeed(feedOf(2, 1000), widgetFolder::feedFileName("42|browse|"));
        // With account 42 gone from the catalog, nothing is fetched and its cached statuses are
        // not shown.
        rig.catalog->accounts.clear();
        rig.catalog->accounts.append(accountWithId("43"));
        const BrowseTimeline timeline
            = awaitTask(rig.provider.timeline(rig.configuration, WidgetFamily::Large));
        QCOMPARE(rig.fetches(), 0);
        QCOMPARE(timeline.entries.size(), 1);
        QVERIFY(timeline.entries.first().statuses.isEmpty());
        // The timeline is then one empty entry and asks to be reloaded in 900 s.
        QCOMPARE(timeline.reloadAfter, kNow.addSecs(900));
    }

    void noConfigurationNoCatalog()
    {
        Rig rig;
        // With neither a configuration nor a catalog the provider still answers, with one entry
        // holding the empty feed.
        rig.catalog.reset();
        const BrowseTimeline timeline = awaitTask(rig.provider.timeline({}, WidgetFamily::Medium));
        QCOMPARE(timeline.entries.size(), 1);
        QCOMPARE(timeline.entries.first().feed, BrowseFeed::empty());
        QCOMPARE(timeline.reloadAfter, kNow.addSecs(900));
    }

    void timelineShowsTheFamilysCount_data()
    {
        QTest::addColumn<WidgetFamily>("family");
        QTest::addColumn<qint64>("age");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("entries");
        // Each entry shows a fixed count per family: small 1, medium 3, large 9, extra large 18.
        // The entry count follows entryOffsets: 20 for a page 30 s old, 4 for one an hour old.
        QTest::newRow("small, recent") << WidgetFamily::Small << qint64(30) << 1 << 20;
        QTest::newRow("medium, old") << WidgetFamily::Medium << qint64(3600) << 3 << 4;
        QTest::newRow("large") << WidgetFamily::Large << qint64(30) << 9 << 20;
        QTest::newRow("extra large") << WidgetFamily::ExtraLarge << qint64(30) << 18 << 20;
    }

    void timelineShowsTheFamilysCount()
    {
        QFETCH(WidgetFamily, family);
        QFETCH(qint64, age);
        QFETCH(int, shown);
        QFETCH(int, entries);
        Rig rig;
        rig.answer(page(20, age));
        const BrowseTimeline timeline = awaitTask(rig.provider.timeline(rig.configuration, family));
        QCOMPARE(int(timeline.entries.size()), entries);
        QCOMPARE(int(timeline.entries.last().statuses.size()), shown);
        // The first entry is dated now, and the timeline asks to reload at the last entry's date.
        QCOMPARE(timeline.reloadAfter, timeline.entries.last().date);
        QCOMPARE(timeline.entries.first().date, kNow);
    }

    void feedFileName()
    {
        // The name is pinned so existing feed files keep being found; it is fixed by the source
        // key, and two keys give two names.
        QCOMPARE(widgetFolder::feedFileName("42|browse|"),
            QStringLiteral("feed-ab7f082310d69f109c052dfdb015913a727090f5053aa8159b630e66eda678a2.json"));
        QVERIFY(widgetFolder::feedFileName("42|browse|") != widgetFolder::feedFileName("42|search|"));
    }

    void readerIsStrict_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        // Every field may be missing or null, but a present field must have the right type, kind
        // must be known and each status needs an id.
        QTest::newRow("minimal") << QByteArray("{}") << true;
        QTest::newRow("nulls and a version")
            << QByteArray("{\"version\":2,\"kind\":null,\"statuses\":null,\"title\":null}") << true;
        QTest::newRow("unknown kind") << QByteArray("{\"kind\":\"home\"}") << false;
        QTest::newRow("status without id") << QByteArray("{\"statuses\":[{\"text\":\"x\"}]}") << false;
        QTest::newRow("text as number") << QByteArray("{\"statuses\":[{\"id\":\"1\",\"text\":2}]}") << false;
        QTest::newRow("updatedAt as text") << QByteArray("{\"updatedAt\":\"1\"}") << false;
        QTest::newRow("half a file") << QByteArray("{\"statuses\":[{\"id\":\"1\"") << false;
    }

    void readerIsStrict()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QCOMPARE(BrowseFeed::fromJson(json).has_value(), reads);
        const BrowseFeed feed = feedOf(2, 12.5);
        // Writing a feed and reading it back gives an equal feed.
        QCOMPARE(BrowseFeed::fromJson(feed.toJson()), feed);
    }

    // Configured feeds are never trimmed, nor a write in progress, nor other files.
    void trimsFeedFiles()
    {
        QTemporaryDir dir;
        const FeedStore feeds(dir.path());
        // Fourteen feed files one second apart, feed-0 the oldest.
        for (int i = 0; i < 14; ++i)
            touch(dir.filePath(QStringLiteral("feed-%1.json").arg(i)), kNow.addSecs(i));
        // A file still being written and a non-feed file, both older than every feed, must survive
        // the trim.
        touch(dir.filePath("feed-0.json.1-2-3.writing"), kNow.addSecs(-100));
        touch(dir.filePath("catalog.json"), kNow.addSecs(-100));
        // feed-0 is configured, so it stays though oldest; of the other thirteen the two oldest
        // go, leaving twelve feed files.
        feeds.trimFeedFiles({QStringLiteral("feed-0.json")});
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        QVERIFY(left.contains("feed-0.json"));
        QVERIFY(!left.contains("feed-1.json"));
        QVERIFY(!left.contains("feed-2.json"));
        QVERIFY(left.contains("feed-3.json"));
        QVERIFY(left.contains("feed-0.json.1-2-3.writing"));
        QVERIFY(left.contains("catalog.json"));
        QCOMPARE(left.size(), 12 + 2);
    }

    // A reader racing a writer sees the old feed or the new one, never half of one.
    void readersNeverSeePartialFeeds()
    {
        QTemporaryDir dir;
        const FeedStore feeds(dir.path());
        const QString name = widgetFolder::feedFileName("42|browse|");
        // The file exists before the race starts, so every open below must succeed.
        feeds.writeFeed(feedOf(20, 1), name);
        std::atomic<bool> done = false;
        std::thread writer([&] {
            // Feeds of 1 to 20 statuses change the file's size on every write.
            for (int i = 0; i < 200; ++i)
                feeds.writeFeed(feedOf(1 + i % 20, i), name);
            done = true;
        });
        int reads = 0;
        // Reading goes on until the writer is done, and happens at least once even if it finishes
        // first.
        while (!done || reads == 0) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Each read must parse as a whole feed.
            QVERIFY(BrowseFeed::fromJson(file.readAll()).has_value());
            ++reads;
        }
        writer.join();
    }

    // The sources placed widgets show are the feeds the trim keeps.
    void configuredFeedsAreNamedBySource()
    {
        Catalog catalog;
        catalog.accounts.append(accountWithId("42"));
        // A widget with a search source names that search's feed.
        WidgetInstance search {"a", "small", {}, {}};
        search.configuration.sourceKey = encodeOptionKey("tea", "42|search|tea");
        // A widget with no source counts as the browse feed of the catalog's account,
        // "42|browse|".
        const WidgetInstance unset {"b", "small", {}, {}};
        QCOMPARE(configuredFeedFileNames({search, unset}, catalog),
            (QSet<QString> {
                widgetFolder::feedFileName("42|search|tea"), widgetFolder::feedFileName("42|browse|")}));
    }

    void trimsThumbnails()
    {
        QTemporaryDir dir;
        QNetworkAccessManager network;
        const ThumbnailCache cache(network, dir.path(), false);
        // 122 thumbnails one second apart, t0 the oldest.
        for (int i = 0; i < 122; ++i)
            touch(dir.filePath(QStringLiteral("t%1").arg(i)), kNow.addSecs(i));
        touch(dir.filePath("t0.9-9-9.writing"), kNow.addSecs(-1));
        cache.trimThumbnails();
        const QStringList left = QDir(dir.path()).entryList(QDir::Files);
        // The trim keeps the 120 newest, dropping t0 and t1, and leaves the file being written
        // though it is older still: 120 + 1 = 121.
        QCOMPARE(left.size(), 121);
        QVERIFY(!left.contains("t0") && !left.contains("t1") && left.contains("t2"));
    }

    // A photo is decoded no larger than it must be to fill the size drawn,
    // upright; a smaller one comes whole.
    void loadsThumbnailsAtTheSizeDrawn_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QSize>("filled");
        QTest::addColumn<QSize>("loaded");
        // A photo is scaled so its short side just fills the square: 400×300 filling 96×96 gives
        // 96 / 300 × 400 = 128 by 96.
        QTest::newRow("wide") << QSize(400, 300) << false << QSize(96, 96) << QSize(128, 96);
        QTest::newRow("tall") << QSize(300, 400) << false << QSize(96, 96) << QSize(96, 128);
        // The tag turns 400×200 upright to 200×400; filling 20×20 then gives 20×40.
        QTest::newRow("turned by its tag") << QSize(400, 200) << true << QSize(20, 20) << QSize(20, 40);
        // A photo already smaller than the area comes at its own size, never enlarged.
        QTest::newRow("smaller than drawn") << QSize(60, 40) << false << QSize(96, 96) << QSize(60, 40);
        // With no size asked, the photo is decoded whole.
        QTest::newRow("no size asked") << QSize(400, 300) << false << QSize() << QSize(400, 300);
    }

    void loadsThumbnailsAtTheSizeDrawn()
    {
        QFETCH(QSize, stored);
        QFETCH(bool, turned);
        QFETCH(QSize, filled);
        QFETCH(QSize, loaded);
        QTemporaryDir dir;
        QNetworkAccessManager network;
        const ThumbnailCache cache(network, dir.path(), false);
        QImage photo(stored, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QImageWriter writer(dir.filePath("s1"), "jpeg");
        // The rotation is written as a tag in the file, not into the pixels, so the loader has to
        // apply it.
        if (turned)
            writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(photo));
        const std::optional<QImage> image = cache.loadThumbnail("s1", filled);
        QVERIFY(image);
        QCOMPARE(image->size(), loaded);
        // A thumbnail never stored gives no image.
        QVERIFY(!cache.loadThumbnail("s2", filled));
    }

    void selectsDownloads()
    {
        QTemporaryDir dir;
        QNetworkAccessManager network;
        const ThumbnailCache cache(network, dir.path(), false);
        // "have" already has a file, so its photo is not fetched again.
        touch(dir.filePath("have"), kNow);
        QList<BrowseStatus> statuses;
        const auto add = [&statuses](const QString& id, const QString& photo) {
            statuses.append({id, "t", {}, {}, 0, photo});
        };
        // The two identical statuses yield a single job.
        add("dup", "https://photo.fanfou.com/a.jpg");
        add("dup", "https://photo.fanfou.com/a.jpg");
        add("none", "");
        add("have", "https://photo.fanfou.com/b.jpg");
        add("../up", "https://photo.fanfou.com/c.jpg");
        add("bad", "not a url");
        add("plain", "http://elsewhere.example/d.jpg");
        add("loop", "http://127.0.0.1:1/e.jpg");
        // Of the rows since the duplicates, only this one passes: an http URL on the photo host is
        // taken. Another host, a loopback address, a non-URL, a missing photo and an id that is a
        // path are all skipped.
        add("photohost", "http://photo.fanfou.com/f.jpg");
        for (int i = 0; i < 20; ++i)
            add(QStringLiteral("n%1").arg(i), QStringLiteral("https://photo.fanfou.com/%1.jpg").arg(i));
        const QList<ThumbnailCache::Job> jobs = cache.selectJobs(statuses);
        // Jobs keep the statuses' order and stop at 16: dup, photohost and n0 through n13.
        QCOMPARE(jobs.size(), 16);
        QCOMPARE(jobs.at(0).path, dir.filePath("dup"));
        QCOMPARE(jobs.at(1).path, dir.filePath("photohost"));
        QCOMPARE(jobs.at(2).path, dir.filePath("n0"));
        QCOMPARE(jobs.last().path, dir.filePath("n13"));
    }

    void storesPhotosUpTo512KiB_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("stored");
        // 524,288 bytes, exactly 512 KiB, is stored; one byte more is not.
        QTest::newRow("524,288 bytes") << 200 << 524288 << true;
        QTest::newRow("524,289 bytes") << 200 << 524289 << false;
        // A not-found answer, an empty body and a redirect store nothing.
        QTest::newRow("not found") << 404 << 10 << false;
        QTest::newRow("empty") << 200 << 0 << false;
        QTest::newRow("redirect") << 302 << 10 << false;
    }

    void storesPhotosUpTo512KiB()
    {
        QFETCH(int, status);
        QFETCH(int, bytes);
        QFETCH(bool, stored);
        QTemporaryDir dir;
        fake::FakeService service;
        QVERIFY(service.listen());
        service.allowUnsigned("/photo.jpg");
        service.setAnswer(
            "GET", "/photo.jpg", fake::FakeAnswer::text(status, QByteArray(bytes, 'x'), "image/jpeg"));
        QNetworkAccessManager network;
        const ThumbnailCache cache(network, dir.path(), true);
        const QString target = dir.filePath("s1");
        // The photo URL is the service's own address with the path resolved onto it.
        awaitTask(cache.downloadThumbnail(service.baseUrl().resolved(QUrl("/photo.jpg")), target));
        QCOMPARE(QFile::exists(target), stored);
        if (stored)
            QCOMPARE(QFileInfo(target).size(), qint64(bytes));
        // Nothing else is left in the folder, whether the photo was stored or refused.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), stored ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestBrowseProvider)
#include "tst_browse_provider.moc"
