#include "FakeService.h"
#include "core/errors/HttpFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "data/cache/CacheManager.h"
#include "data/cache/CacheManagerSingleton.h"
#include "data/cache/CachedImageProgress.h"
#include "data/cache/CachedImageProvider.h"
#include "data/http/NetworkTransport.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/JpegBytes.h"

#include <QDir>
#include <QFile>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tavlo;
using namespace std::chrono_literals;

namespace {

// A GIF whose header and only picture claim the given size, with no pixels.
QByteArray gifHeader(quint16 width, quint16 height)
{
    const auto size = [&] {
        const char bytes[] {char(width & 0xff), char(width >> 8), char(height & 0xff), char(height >> 8)};
        return QByteArray(bytes, sizeof bytes);
    };
    return "GIF89a" + size() + QByteArray("\x00\x00\x00,\x00\x00\x00\x00", 8) + size()
        + QByteArray("\x80\x00\x00\x00\xff\xff\xff\x02\x02\x44\x01\x00;", 14);
}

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
    void leastRecentlyUsedGoBeyondCapacity();
    void futureLastUseCountsAsNow();
    void emptyingRemovesEverything();
    void filesTheIndexDoesNotNameAreRemoved();
    void failedDownloadCachesNothing();
    void redirectToAnotherHostIsFollowed();
    void progressIsReportedPerUrl();
    void providerDecodesToRequestedSize();
    void providerReportsUndecodableFiles_data();
    void providerReportsUndecodableFiles();

private:
    std::unique_ptr<CacheManager> makeCache(int maxObjects = 100)
    {
        return std::make_unique<CacheManager>(CacheManager::Config {"me.orvane.tavlox", 7 * 24h, maxObjects},
            m_dir->path(), m_network, [this] { return m_now; });
    }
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

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<fake::FakeService> m_service;
    NetworkTransport m_network;
    QDateTime m_now;
};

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
    QCOMPARE(cache->getFileFromCache(url), std::nullopt);

    const CachedFile file = awaitTask(cache->getSingleFile(url));
    QCOMPARE(contents(file.path), body);
    QVERIFY(file.path.startsWith(m_dir->path() + "/me.orvane.tavlox/"));
    QVERIFY(file.path.endsWith(".jpg"));
    QCOMPARE(file.validTill, m_now.addDays(7));
    QCOMPARE(QFileInfo(file.path).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

    QCOMPARE(awaitTask(cache->getSingleFile(url)).path, file.path);
    QCOMPARE(requestsTo("/photos/a.jpg"), 1);
    QCOMPARE(cache->size(), body.size());

    cache.reset();
    QCOMPARE(makeCache()->getFileFromCache(url)->path, file.path);
}

void TestCacheManager::concurrentRequestsShareOneDownload()
{
    const QUrl url = serve("/photos/shared.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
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
    auto request = [](CacheManager& from, QUrl target, int& count) -> QCoro::Task<> {
        try {
            co_await from.getSingleFile(target);
        } catch (const StoreFailure&) {
            ++count;
        }
    };
    request(*cache, url, ended);
    request(*cache, url, ended);
    QTRY_COMPARE(requestsTo("/photos/closing.jpg"), 1);
    cache.reset();
    QTRY_COMPARE_WITH_TIMEOUT(ended, 2, 3000);
}

void TestCacheManager::expiredFileIsShownThenRefreshed()
{
    const QUrl url = serve("/photos/short.jpg", test::jpegBytes(20, 20), "public, max-age=60");
    auto cache = makeCache();
    const CachedFile first = awaitTask(cache->getSingleFile(url));
    QCOMPARE(first.validTill, m_now.addSecs(60));

    m_now = m_now.addSecs(120);
    QSignalSpy finished(cache.get(), &CacheManager::downloadFinished);
    QCOMPARE(awaitTask(cache->getSingleFile(url)).path, first.path);
    QVERIFY(finished.wait());
    QCOMPARE(requestsTo("/photos/short.jpg"), 2);
    const std::optional<CachedFile> refreshed = cache->getFileFromCache(url);
    QCOMPARE(refreshed->validTill, m_now.addSecs(60));
    QVERIFY(!QFile::exists(first.path));
}

void TestCacheManager::unusedFilesGoAfterTheStalePeriod()
{
    const QUrl old = serve("/photos/old.jpg", test::jpegBytes(20, 20));
    const QUrl fresh = serve("/photos/fresh.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache();
    const QString oldPath = awaitTask(cache->getSingleFile(old)).path;

    m_now = m_now.addDays(6);
    awaitTask(cache->getSingleFile(fresh));
    QVERIFY(QFile::exists(oldPath));

    m_now = m_now.addDays(1).addSecs(1);
    auto reopened = makeCache();
    QCOMPARE(reopened->getFileFromCache(old), std::nullopt);
    QVERIFY(!QFile::exists(oldPath));
    QVERIFY(reopened->getFileFromCache(fresh));
}

void TestCacheManager::leastRecentlyUsedGoBeyondCapacity()
{
    const QUrl a = serve("/photos/a.jpg", test::jpegBytes(20, 20));
    const QUrl b = serve("/photos/b.jpg", test::jpegBytes(20, 20));
    const QUrl c = serve("/photos/c.jpg", test::jpegBytes(20, 20));
    auto cache = makeCache(2);
    awaitTask(cache->getSingleFile(a));
    m_now = m_now.addSecs(1);
    const QString bPath = awaitTask(cache->getSingleFile(b)).path;
    m_now = m_now.addSecs(1);
    QVERIFY(cache->getFileFromCache(a));
    m_now = m_now.addSecs(1);
    awaitTask(cache->getSingleFile(c));

    QVERIFY(cache->getFileFromCache(a));
    QCOMPARE(cache->getFileFromCache(b), std::nullopt);
    QVERIFY(!QFile::exists(bPath));
    QVERIFY(cache->getFileFromCache(c));
}

void TestCacheManager::futureLastUseCountsAsNow()
{
    const QUrl a = serve("/photos/a.jpg", test::jpegBytes(20, 20));
    const QUrl b = serve("/photos/b.jpg", test::jpegBytes(20, 20));
    const QUrl c = serve("/photos/c.jpg", test::jpegBytes(20, 20));
    const QDateTime setBack = m_now;
    m_now = m_now.addDays(1);
    auto cache = makeCache(2);
    awaitTask(cache->getSingleFile(a));
    awaitTask(cache->getSingleFile(b));

    m_now = setBack;
    const QString cPath = awaitTask(cache->getSingleFile(c)).path;
    QVERIFY(QFile::exists(cPath));
    QVERIFY(cache->getFileFromCache(c));
    QCOMPARE(requestsTo("/photos/c.jpg"), 1);

    // Set back to now, the older entries age from there.
    m_now = setBack.addDays(1);
    QVERIFY(cache->getFileFromCache(c));
    cache.reset();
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
    const QString kept = awaitTask(makeCache()->getSingleFile(url)).path;
    const QString folder = m_dir->path() + "/me.orvane.tavlox/";
    const QStringList strays {folder + "interrupted.jpg.part", folder + "unindexed.jpg"};
    for (const QString& stray : strays)
        QVERIFY(QFile(stray).open(QIODevice::WriteOnly));

    auto cache = makeCache();
    for (const QString& stray : strays)
        QVERIFY(!QFile::exists(stray));
    QCOMPARE(cache->getFileFromCache(url)->path, kept);

    QVERIFY(QFile(folder + "later.jpg").open(QIODevice::WriteOnly));
    cache->emptyCache();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {});
}

// Photos move to other hosts (a CDN); unlike signed requests, downloads follow.
void TestCacheManager::redirectToAnotherHostIsFollowed()
{
    const QByteArray body = test::jpegBytes(10, 10);
    const QUrl moved = serve("/cdn/a.jpg", body);
    QUrl elsewhere = moved;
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
    QCoro::Task<CachedFile> waiting = cache->getSingleFile(url);
    try {
        awaitTask(cache->getSingleFile(url));
        QFAIL("a missing photo was cached");
    } catch (const HttpFailure& failure) {
        QCOMPARE(failure.kind(), HttpFailure::Kind::BadResponse);
        QCOMPARE(failure.status(), 404);
    }
    QVERIFY_THROWS_EXCEPTION(HttpFailure, awaitTask(std::move(waiting)));
    // Both requests shared the download, whose failure is logged once.
    const QList<OutputEvent> events = logger().recentEvents();
    QCOMPARE(std::count_if(events.begin(), events.end(),
                 [&url](const OutputEvent& event) {
                     return event.lines.join('\n').contains("Download failed: " + url.toString());
                 }),
        1);
    QCOMPARE(cache->getFileFromCache(url), std::nullopt);
    QCOMPARE(cache->size(), 0);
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
    connect(&progress, &CachedImageProgress::progressChanged, this, [&] {
        if (progress.downloading()) {
            lastTotal = progress.total();
            lastFraction = progress.fraction();
        }
    });

    awaitTask(cache->getSingleFile(other));
    QCOMPARE(lastTotal, 0);
    awaitTask(cache->getSingleFile(url));
    QCOMPARE(lastTotal, body.size());
    QCOMPARE(lastFraction, 1.0);
    QCOMPARE(progress.downloading(), false);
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
    QCOMPARE(texture->image().size(), QSize(300, 225));
    QCOMPARE(requestsTo("/photos/large.jpg"), 1);
}

void TestCacheManager::providerReportsUndecodableFiles_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("requestedSize");
    QTest::newRow("not an image") << QByteArray("not an image") << QSize();
    QTest::newRow("GIF of no size, width asked") << gifHeader(0, 0) << QSize(600, 0);
    QTest::newRow("GIF of no height, height asked") << gifHeader(10, 0) << QSize(0, 600);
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

QTEST_MAIN(TestCacheManager)
#include "tst_cache_manager.moc"
