/*
 * Tests CacheManager, the disk cache of downloaded photos, together with the image provider and
 * progress objects built on it. Before each test, init creates a new temporary directory, a new
 * FakeService with canned answers, and a fixed clock. makeCache gives the cache a lambda that
 * returns m_now, so a test moves time by assigning to m_now. serve registers a JPEG answer and
 * returns its absolute URL, and requestsTo counts how often the service was hit. Most tests tell a
 * cache hit from a new download by that count. A test reopens the cache by resetting its
 * unique_ptr and calling makeCache again over the same directory.
 */
#include "FakeService.h"
#include "core/errors/HttpFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/cache/CacheManager.h"
#include "data/cache/CacheManagerSingleton.h"
#include "data/cache/CachedImageProgress.h"
#include "data/cache/CachedImageProvider.h"
#include "data/cache/DownloadProgress.h"
#include "data/http/NetworkTransport.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/GifHeader.h"
#include "tests/common/JpegBytes.h"

#include <QDir>
#include <QFile>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tavlo;
using namespace std::chrono_literals;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty body.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCacheManager : public QObject {
    Q_OBJECT

private slots:
    void init();
    void configuration();
    void downloadIsServedFromCache();
    void concurrentRequestsShareOneDownload();
    void closingTheCacheEndsEveryWaitingRequest();
    void expiredFileIsShownThenRefreshed();
    void unusedFilesGoAfterTheStalePeriod();
    void leastRecentlyUsedGoBeyondCapacity_data();
    void leastRecentlyUsedGoBeyondCapacity();
    void futureLastUseCountsAsNow();
    void emptyingRemovesEverything();
    void filesTheIndexDoesNotNameAreRemoved();
    void failedDownloadCachesNothing();
    void redirectToAnotherHostIsFollowed();
    void progressIsReportedPerUrl();
    void viewsOfOneUrlShareOneProgress();
    void withdrawnDownloadStopsUnlessAnotherViewWaits_data();
    void withdrawnDownloadStopsUnlessAnotherViewWaits();
    void providerDecodesToRequestedSize();
    void providerReportsUndecodableFiles_data();
    void providerReportsUndecodableFiles();
    void aRequestWhoseCacheClosedBeforeItStartedFails();

private:
    // The key, seven-day stale period and default capacity match the values configuration checks
    // on the singleton. The clock lambda reads m_now at each call, so later assignments to m_now
    // take effect without rebuilding the cache.
    std::unique_ptr<CacheManager> makeCache(int maxObjects = 100)
    {
        return std::make_unique<CacheManager>(CacheManager::Config {"me.orvane.tavlox", 7 * 24h, maxObjects},
            m_dir->path(), m_network, [this] { return m_now; });
    }
    // An empty cacheControl sends no Cache-Control header, so the cache falls back to its stale
    // period for the expiry.
    QUrl serve(const QByteArray& path, const QByteArray& body, const QByteArray& cacheControl = {})
    {
        fake::FakeAnswer answer = fake::FakeAnswer::text(200, body, "image/jpeg");
        if (!cacheControl.isEmpty())
            answer.withHeader("Cache-Control", cacheControl);
        m_service->setAnswer("GET", path, answer);
        m_service->allowUnsigned(path);
        return m_service->baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    }
    int requestsTo(const QByteArray& path) const { return int(m_service->requestsTo(path).size()); }
    // The image id is the whole URL percent-encoded. The requested size is 100 wide with height 0,
    // which leaves the height to the aspect ratio, as providerDecodesToRequestedSize shows.
    static std::unique_ptr<QQuickImageResponse> requestImage(CachedImageProvider& provider, const QUrl& url)
    {
        return std::unique_ptr<QQuickImageResponse>(provider.requestImageResponse(
            QString::fromLatin1(QUrl::toPercentEncoding(url.toString())), QSize(100, 0)));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<fake::FakeService> m_service;
    NetworkTransport m_network;
    QDateTime m_now;
};

// Runs before every test, so no file, answer or clock change carries over from one test to the
// next.
void TestCacheManager::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_service = std::make_unique<fake::FakeService>();
    QVERIFY(m_service->listen());
    m_now = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
}

void TestCacheManager::configuration()
{
    QCOMPARE(QLatin1String(CacheManagerSingleton::kKey), QLatin1String("me.orvane.tavlox"));
    QCOMPARE(CacheManagerSingleton::kStalePeriod, std::chrono::days(7));
    QCOMPARE(CacheManagerSingleton::kMaxObjects, 100);
}

void TestCacheManager::downloadIsServedFromCache()
{
    const QByteArray body = test::jpegBytes(40, 30);
    const QUrl url = serve("/photos/a.jpg", body);
    auto cache = makeCache();
    // A URL never downloaded gives nullopt, not a default file.
    QCOMPARE(cache->getFileFromCache(url), std::nullopt);

    const CachedFile file = awaitTask(cache->getSingleFile(url));
    QCOMPARE(contents(file.path), body);
    QVERIFY(file.path.startsWith(m_dir->path() + "/me.orvane.tavlox/"));
    QVERIFY(file.path.endsWith(".jpg"));
    // With no Cache-Control header, validTill is the fetch time plus the seven-day stale period.
    QCOMPARE(file.validTill, m_now.addDays(7));
    // The mask keeps Qt's owner, group and other permission bits and drops the user bits. The
    // cached file must therefore be readable and writable by its owner alone, with no execute bit.
    QCOMPARE(QFileInfo(file.path).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

    QCOMPARE(awaitTask(cache->getSingleFile(url)).path, file.path);
    // The second getSingleFile was answered from the cache, so the service saw only one request.
    QCOMPARE(requestsTo("/photos/a.jpg"), 1);
    QCOMPARE(cache->size(), body.size());

    cache.reset();
    // The new manager finds the entry through the index it loads from disk, not from the first
    // instance's memory.
    QCOMPARE(makeCache()->getFileFromCache(url)->path, file.path);
}

void TestCacheManager::concurrentRequestsShareOneDownload()
{
    const QUrl url = serve("/photos/shared.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
    // Both tasks are created before either is awaited, so the second call arrives while the first
    // download is still in flight.
    QCoro::Task<CachedFile> first = cache->getSingleFile(url);
    QCoro::Task<CachedFile> second = cache->getSingleFile(url);
    const CachedFile downloaded = awaitTask(std::move(first));
    const CachedFile shared = awaitTask(std::move(second));
    QVERIFY(QFile::exists(downloaded.path));
    QCOMPARE(shared.path, downloaded.path);
    QCOMPARE(requestsTo("/photos/shared.jpg"), 1);
}

// Closing the cache cancels its download: the requests end long before the
// slow answer would have come.
void TestCacheManager::closingTheCacheEndsEveryWaitingRequest()
{
    m_service->setAnswer("GET", "/photos/closing.jpg",
        fake::FakeAnswer::text(200, test::jpegBytes(20, 20), "image/jpeg").withDelay(30s));
    m_service->allowUnsigned("/photos/closing.jpg");
    const QUrl url = m_service->baseUrl().resolved(QUrl("/photos/closing.jpg"));
    auto cache = makeCache();
    int ended = 0;
    // The lambda captures nothing. Its arguments are copied into the coroutine frame, so the
    // coroutine does not depend on the lambda object, which is gone after each call. count still
    // refers to ended, which outlives the wait below.
    auto request = [](CacheManager& from, QUrl target, int& count) -> QCoro::Task<> {
        try {
            co_await from.getSingleFile(target);
        } catch (const StoreFailure&) {
            ++count;
        }
    };
    request(*cache, url, ended);
    request(*cache, url, ended);
    // Waits until the download has really started, so the reset cancels a transfer in progress.
    QTRY_COMPARE(requestsTo("/photos/closing.jpg"), 1);
    cache.reset();
    // Both waiters must have caught StoreFailure within 3 s, far short of the 30 s answer delay.
    QTRY_COMPARE_WITH_TIMEOUT(ended, 2, 3000);
}

void TestCacheManager::expiredFileIsShownThenRefreshed()
{
    const QUrl url = serve("/photos/short.jpg", test::jpegBytes(20, 20), "public, max-age=60");
    auto cache = makeCache();
    const CachedFile first = awaitTask(cache->getSingleFile(url));
    // max-age=60 overrides the seven-day default: validTill is the fetch time plus 60 s.
    QCOMPARE(first.validTill, m_now.addSecs(60));

    m_now = m_now.addSecs(120);
    QSignalSpy finished(cache.get(), &CacheManager::downloadFinished);
    // At 120 s the entry is expired, yet the stale file is still returned at once. The refresh
    // runs behind it and ends with downloadFinished.
    QCOMPARE(awaitTask(cache->getSingleFile(url)).path, first.path);
    QVERIFY(finished.wait());
    QCOMPARE(requestsTo("/photos/short.jpg"), 2);
    const std::optional<CachedFile> refreshed = cache->getFileFromCache(url);
    // The refreshed entry is valid for 60 s from the new clock time.
    QCOMPARE(refreshed->validTill, m_now.addSecs(60));
    cache->flush();
    // After flush the replaced file is gone from disk.
    QVERIFY(!QFile::exists(first.path));
}

void TestCacheManager::unusedFilesGoAfterTheStalePeriod()
{
    const QUrl old = serve("/photos/old.jpg", test::jpegBytes(20, 20));
    const QUrl fresh = serve("/photos/fresh.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
    const QString oldPath = awaitTask(cache->getSingleFile(old)).path;

    // Six days later the old file is still inside the stale period and must stay.
    m_now = m_now.addDays(6);
    awaitTask(cache->getSingleFile(fresh));
    QVERIFY(QFile::exists(oldPath));

    // The old file's last use is now 7 days and 1 s back, one second past the stale period. The
    // fresh file's last use is 1 day and 1 s back.
    m_now = m_now.addDays(1).addSecs(1);
    cache.reset();
    auto reopened = makeCache();
    QCOMPARE(reopened->getFileFromCache(old), std::nullopt);
    reopened->flush();
    QVERIFY(!QFile::exists(oldPath));
    QVERIFY(reopened->getFileFromCache(fresh));
}

void TestCacheManager::leastRecentlyUsedGoBeyondCapacity_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("open throughout") << false;
    QTest::newRow("uses kept across a reopen") << true;
}

// Showing a cached picture, by lookup or through the image provider, reads
// the index from memory; the use it records still reaches the disk.
void TestCacheManager::leastRecentlyUsedGoBeyondCapacity()
{
    QFETCH(bool, reopened);
    const QUrl a = serve("/photos/a.jpg", test::jpegBytes(20, 20));
    const QUrl b = serve("/photos/b.jpg", test::jpegBytes(20, 20));
    const QUrl c = serve("/photos/c.jpg", test::jpegBytes(20, 20));
    // Capacity 2, so a third download must evict one entry.
    auto cache = makeCache(2);
    awaitTask(cache->getSingleFile(a));
    m_now = m_now.addSecs(1);
    const QString bPath = awaitTask(cache->getSingleFile(b)).path;

    // Records how often SQLite was used on the UI thread. The lookup and provider request below
    // must not raise the count.
    const quint64 sqliteBefore = SqliteDatabase::uiThreadUseCount();
    m_now = m_now.addSecs(1);
    // Marks a as used at t+2, which is later than b's t+1.
    QVERIFY(cache->getFileFromCache(a));
    {
        CachedImageProvider provider(*cache);
        const auto response = requestImage(provider, a);
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QVERIFY(finished.wait());
        QCOMPARE(response->errorString(), QString());
    }
    QCOMPARE(cache->size(), 2 * test::jpegBytes(20, 20).size());
    QCOMPARE(SqliteDatabase::uiThreadUseCount(), sqliteBefore);

    // When reopened, the use recorded for a must come back from disk for the eviction below to
    // pick b.
    if (reopened) {
        cache.reset();
        cache = makeCache(2);
    }
    m_now = m_now.addSecs(1);
    // c at t+3 makes three entries in a cache of two. b, last used at t+1, is the least recent and
    // is evicted.
    awaitTask(cache->getSingleFile(c));

    QVERIFY(cache->getFileFromCache(a));
    QCOMPARE(cache->getFileFromCache(b), std::nullopt);
    cache->flush();
    QVERIFY(!QFile::exists(bPath));
    QVERIFY(cache->getFileFromCache(c));
    // a was not downloaded again, so its entry and file survived the eviction.
    QCOMPARE(requestsTo("/photos/a.jpg"), 1);
}

void TestCacheManager::futureLastUseCountsAsNow()
{
    const QUrl a = serve("/photos/a.jpg", test::jpegBytes(20, 20));
    const QUrl b = serve("/photos/b.jpg", test::jpegBytes(20, 20));
    const QUrl c = serve("/photos/c.jpg", test::jpegBytes(20, 20));
    const QDateTime setBack = m_now;
    // a and b are stored with last uses one day ahead of the clock they will later be judged by.
    m_now = m_now.addDays(1);
    auto cache = makeCache(2);
    awaitTask(cache->getSingleFile(a));
    awaitTask(cache->getSingleFile(b));

    m_now = setBack;
    // The clock is back a day. If the future last uses of a and b were taken at face value they
    // would outrank c, yet c must be kept.
    const QString cPath = awaitTask(cache->getSingleFile(c)).path;
    QVERIFY(QFile::exists(cPath));
    QVERIFY(cache->getFileFromCache(c));
    QCOMPARE(requestsTo("/photos/c.jpg"), 1);

    // Set back to now, the older entries age from there.
    m_now = setBack.addDays(1);
    QVERIFY(cache->getFileFromCache(c));
    cache.reset();
    // Seven days and 1 s after the time of c's fetch, a and b are past the stale period. c, looked
    // up a day later, is only 6 days and 1 s old.
    m_now = setBack.addDays(7).addSecs(1);
    auto reopened = makeCache(2);
    QCOMPARE(reopened->getFileFromCache(a), std::nullopt);
    QCOMPARE(reopened->getFileFromCache(b), std::nullopt);
    QVERIFY(reopened->getFileFromCache(c));
}

void TestCacheManager::emptyingRemovesEverything()
{
    const QUrl url = serve("/photos/a.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
    const QString path = awaitTask(cache->getSingleFile(url)).path;
    cache->emptyCache();
    QCOMPARE(cache->size(), 0);
    QCOMPARE(cache->getFileFromCache(url), std::nullopt);
    QVERIFY(!QFile::exists(path));
}

void TestCacheManager::filesTheIndexDoesNotNameAreRemoved()
{
    const QUrl url = serve("/photos/a.jpg", test::jpegBytes(20, 20));
    // The temporary cache is destroyed at the end of this statement, so the next makeCache opens
    // the same directory from disk.
    const QString kept = awaitTask(makeCache()->getSingleFile(url)).path;
    const QString folder = m_dir->path() + "/me.orvane.tavlox/";
    // A leftover partial download and a file the index never recorded; the cache's folder is the
    // only place they are placed.
    const QStringList strays {folder + "interrupted.jpg.part", folder + "unindexed.jpg"};
    for (const QString& stray : strays)
        QVERIFY(QFile(stray).open(QIODevice::WriteOnly));

    // Opening the cache clears both strays while keeping the indexed file.
    auto cache = makeCache();
    for (const QString& stray : strays)
        QVERIFY(!QFile::exists(stray));
    QCOMPARE(cache->getFileFromCache(url)->path, kept);

    QVERIFY(QFile(folder + "later.jpg").open(QIODevice::WriteOnly));
    cache->emptyCache();
    // Hidden files are listed too, so emptyCache must leave the folder with no files at all.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {});
}

// Photos move to other hosts (a CDN); unlike signed requests, downloads follow.
void TestCacheManager::redirectToAnotherHostIsFollowed()
{
    const QByteArray body = test::jpegBytes(10, 10);
    const QUrl moved = serve("/cdn/a.jpg", body);
    QUrl elsewhere = moved;
    // A different host name that reaches the same FakeService, so the redirect really crosses
    // hosts while requestsTo can still count the hit.
    elsewhere.setHost(QStringLiteral("localhost"));
    m_service->setAnswer("GET", "/photos/moved.jpg",
        fake::FakeAnswer::text(302, "").withHeader("Location", elsewhere.toEncoded()));
    m_service->allowUnsigned("/photos/moved.jpg");
    const QUrl url = m_service->baseUrl().resolved(QUrl("/photos/moved.jpg"));
    auto cache = makeCache();
    QCOMPARE(contents(awaitTask(cache->getSingleFile(url)).path), body);
    QCOMPARE(requestsTo("/cdn/a.jpg"), 1);
}

void TestCacheManager::failedDownloadCachesNothing()
{
    m_service->setAnswer("GET", "/photos/missing.jpg", fake::FakeAnswer::text(404, "gone"));
    m_service->allowUnsigned("/photos/missing.jpg");
    const QUrl url = m_service->baseUrl().resolved(QUrl("/photos/missing.jpg"));
    auto cache = makeCache();
    // Created first and awaited only after the second request has failed, so both requests share
    // one download.
    QCoro::Task<CachedFile> waiting = cache->getSingleFile(url);
    try {
        awaitTask(cache->getSingleFile(url));
        QFAIL("a missing photo was cached");
    } catch (const HttpFailure& failure) {
        QCOMPARE(failure.kind(), HttpFailure::Kind::BadResponse);
        QCOMPARE(failure.status(), 404);
    }
    // The waiting task gets the same failure instead of hanging or receiving a file.
    QVERIFY_THROWS_EXCEPTION(HttpFailure, awaitTask(std::move(waiting)));
    // Both requests shared the download, whose failure is logged once.
    const QList<OutputEvent> events = logger().recentEvents();
    QCOMPARE(std::count_if(events.begin(), events.end(),
                 [&url](const OutputEvent& event) {
                     // Counts only events for this URL, so failures logged by other tests do not
                     // affect the count.
                     return event.lines.join('\n').contains("Download failed: " + url.toString());
                 }),
        1);
    QCOMPARE(cache->getFileFromCache(url), std::nullopt);
    QCOMPARE(cache->size(), 0);
    // A file: URL fails with HttpFailure like any failed download.
    QVERIFY_THROWS_EXCEPTION(HttpFailure, awaitTask(cache->getSingleFile(QUrl("file:///etc/passwd"))));
}

void TestCacheManager::progressIsReportedPerUrl()
{
    const QByteArray body = test::jpegBytes(200, 200);
    const QUrl url = serve("/photos/progress.jpg", body);
    const QUrl other = serve("/photos/other.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
    CachedImageProgress progress(*cache);
    progress.setSource(url);
    qint64 lastTotal = 0;
    double lastFraction = 0;
    // Values are kept only while a download is in progress, so the reset after it ends cannot
    // overwrite them.
    connect(&progress, &CachedImageProgress::progressChanged, this, [&] {
        if (progress.downloading()) {
            lastTotal = progress.total();
            lastFraction = progress.fraction();
        }
    });

    awaitTask(cache->getSingleFile(other));
    // The progress object follows only its source URL, so downloading another URL leaves it
    // untouched.
    QCOMPARE(lastTotal, 0);
    awaitTask(cache->getSingleFile(url));
    QCOMPARE(lastTotal, body.size());
    // At the end the total is the full body size and the fraction is exactly 1.0.
    QCOMPARE(lastFraction, 1.0);
    QCOMPARE(progress.downloading(), false);
}

void TestCacheManager::viewsOfOneUrlShareOneProgress()
{
    const QByteArray body = test::jpegBytes(200, 200);
    const QUrl url = serve("/photos/shown-twice.jpg", body);
    const QUrl other = serve("/photos/shown-once.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
    CachedImageProgress first(*cache);
    CachedImageProgress second(*cache);
    CachedImageProgress third(*cache);
    first.setSource(url);
    second.setSource(url);
    third.setSource(other);
    // Views of one URL point at the same shared progress object; a view of another URL points at a
    // different one.
    QVERIFY(first.shared());
    QCOMPARE(second.shared(), first.shared());
    QVERIFY(third.shared() != first.shared());

    qint64 secondSawTotal = 0;
    int thirdChanges = 0;
    connect(&second, &CachedImageProgress::progressChanged, this,
        [&] { secondSawTotal = std::max(secondSawTotal, second.total()); });
    connect(&third, &CachedImageProgress::progressChanged, this, [&] { ++thirdChanges; });
    awaitTask(cache->getSingleFile(url));
    QCOMPARE(secondSawTotal, body.size());
    QCOMPARE(thirdChanges, 0);

    second.setSource(other);
    // Changing the source moves the view onto the shared progress of its new URL.
    QCOMPARE(second.shared(), third.shared());
}

void TestCacheManager::withdrawnDownloadStopsUnlessAnotherViewWaits_data()
{
    QTest::addColumn<int>("views");
    QTest::addColumn<bool>("askedAgain");
    QTest::newRow("no other view: stopped") << 1 << false;
    QTest::newRow("another view waits: goes on") << 2 << false;
    QTest::newRow("stopped, then asked again: a new download") << 1 << true;
}

// A closed gallery does not go on downloading the photos it no longer shows;
// a photo that another view still shows goes on, and one asked for again
// (scrolled back in) while its stopped download ends is downloaded anew.
void TestCacheManager::withdrawnDownloadStopsUnlessAnotherViewWaits()
{
    QFETCH(int, views);
    QFETCH(bool, askedAgain);
    // Only a single view stops the download; with two, the other view keeps it going.
    const bool stops = views == 1;
    const fake::FakeAnswer photo = fake::FakeAnswer::text(200, test::jpegBytes(40, 30), "image/jpeg");
    // Held back long enough that only an aborted transfer ends sooner.
    fake::FakeAnswer held = photo;
    // 30 s when the download should stop, far beyond the wait for an aborted transfer. 300 ms when
    // it should go on, so the test still finishes quickly.
    held.withDelay(stops ? 30s : 300ms);
    // The first request gets the held answer and any second request the prompt photo. This is how
    // askedAgain gets its new download answered at once.
    m_service->setAnswers("GET", "/photos/gallery.jpg", {held, photo});
    m_service->allowUnsigned("/photos/gallery.jpg");
    const QUrl url = m_service->baseUrl().resolved(QUrl("/photos/gallery.jpg"));
    auto cache = makeCache();
    CachedImageProvider provider(*cache);
    QSignalSpy abandoned(m_service.get(), &fake::FakeService::answerAbandoned);

    std::vector<std::unique_ptr<QQuickImageResponse>> responses;
    std::vector<std::unique_ptr<QSignalSpy>> finished;
    const auto request = [&] {
        responses.push_back(requestImage(provider, url));
        finished.push_back(
            std::make_unique<QSignalSpy>(responses.back().get(), &QQuickImageResponse::finished));
        return responses.back().get();
    };
    QQuickImageResponse* closed = request();
    for (int view = 1; view < views; ++view)
        request();
    // Waits until the download has reached the service, so the cancel withdraws a transfer in
    // progress.
    QTRY_COMPARE(requestsTo("/photos/gallery.jpg"), 1);
    closed->cancel();
    // Asked again after the cancel but while the stopped download may still be ending; it must
    // start a second download.
    if (askedAgain)
        request();

    for (const auto& spy : finished)
        QTRY_COMPARE(spy->size(), 1);
    // Starts at 1: the cancelled first response is not required to be error-free.
    for (std::size_t i = 1; i < responses.size(); ++i)
        QCOMPARE(responses.at(i)->errorString(), QString());
    QTRY_COMPARE(abandoned.size(), stops ? 1 : 0);
    if (stops)
        QCOMPARE(abandoned.first().first().toByteArray(), QByteArray("/photos/gallery.jpg"));
    // The file is cached unless the only download was stopped and never asked for again.
    QCOMPARE(cache->getFileFromCache(url).has_value(), !stops || askedAgain);
    QCOMPARE(requestsTo("/photos/gallery.jpg"), askedAgain ? 2 : 1);
}

void TestCacheManager::providerDecodesToRequestedSize()
{
    const QUrl url = serve("/photos/large.jpg", test::jpegBytes(1200, 900));
    auto cache = makeCache();
    CachedImageProvider provider(*cache);
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(url.toString()));

    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize(300, 0)));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    QVERIFY(finished.wait());
    QCOMPARE(response->errorString(), QString());
    std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    // 1200x900 asked at width 300 with height 0 scales by 300/1200 = 0.25, giving 300x225.
    QCOMPARE(texture->image().size(), QSize(300, 225));
    QCOMPARE(requestsTo("/photos/large.jpg"), 1);
}

void TestCacheManager::providerReportsUndecodableFiles_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("requestedSize");
    // Each row must finish with an error string instead of an image. Two rows give GIF headers
    // with a zero dimension while the request asks to scale along one side.
    QTest::newRow("not an image") << QByteArray("not an image") << QSize();
    QTest::newRow("GIF of no size, width asked") << test::gifHeader(0, 0) << QSize(600, 0);
    QTest::newRow("GIF of no height, height asked") << test::gifHeader(10, 0) << QSize(0, 600);
}

void TestCacheManager::providerReportsUndecodableFiles()
{
    QFETCH(QByteArray, body);
    QFETCH(QSize, requestedSize);
    const QUrl url = serve("/photos/broken.gif", body);
    auto cache = makeCache();
    CachedImageProvider provider(*cache);
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(
        QString::fromLatin1(QUrl::toPercentEncoding(url.toString())), requestedSize));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    QVERIFY(finished.wait());
    QVERIFY(!response->errorString().isEmpty());
}

// The provider's lookup starts on the cache's next turn; the cache may have
// closed by then (the application's services going while images load).
void TestCacheManager::aRequestWhoseCacheClosedBeforeItStartedFails()
{
    const QUrl url = serve("/photos/late.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
    CachedImageProvider provider(*cache);
    std::unique_ptr<QQuickImageResponse> response = requestImage(provider, url);
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    // Destroyed before the event loop runs, so the provider's lookup, which starts on the next
    // turn, finds no cache.
    cache.reset();
    QVERIFY(finished.wait());
    QVERIFY(!response->errorString().isEmpty());
    // The request never reached the service.
    QCOMPARE(requestsTo("/photos/late.jpg"), 0);
}

QTEST_MAIN(TestCacheManager)
#include "tst_cache_manager.moc"
