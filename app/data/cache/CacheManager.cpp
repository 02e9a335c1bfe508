#include "data/cache/CacheManager.h"

#include "core/errors/HttpFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/cache/DownloadProgress.h"
#include "data/http/CancelHandle.h"
#include "data/http/HttpClient.h"
#include "data/http/NetworkTransport.h"
#include "data/store/AppDirectories.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <coroutine>
#include <utility>
#include <vector>

namespace tavlo {

namespace {

constexpr auto kTransferTimeout = std::chrono::seconds(60);

RequestOptions downloadOptions()
{
    RequestOptions options;
    // The system transport's idle limit is as long; this one holds on libcurl.
    options.receiveTimeout = kTransferTimeout;
    options.redirects = RedirectPolicy::NoLessSafe;
    options.responseType = ResponseType::Bytes;
    options.validateStatus = [](std::optional<int> status) { return status && *status < 400; };
    return options;
}

bool isCancellation(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        return http.kind() == HttpFailure::Kind::Cancelled;
    } catch (...) {
        return false;
    }
}

// The server's max-age when it sent one, else the stale period.
std::chrono::milliseconds freshness(const Response& response, std::chrono::milliseconds fallback)
{
    static const QRegularExpression maxAge(
        QStringLiteral(R"(max-age\s*=\s*(\d+))"), QRegularExpression::CaseInsensitiveOption);
    const QString cacheControl = QString::fromLatin1(response.headerValues("cache-control").join(", "));
    const QRegularExpressionMatch match = maxAge.match(cacheControl);
    if (!match.hasMatch())
        return fallback;
    return std::chrono::seconds(match.captured(1).toLongLong());
}

// A short, plain extension taken from the URL, so that decoders that look
// at names still recognise the file.
QString extensionOf(const QUrl& url)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    return plain.match(suffix).hasMatch() ? u'.' + suffix : QString();
}

void writePrivateFile(const QString& path, const QByteArray& bytes)
{
    const QString partial = path + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        throw StoreFailure(QStringLiteral("cannot write %1: %2").arg(partial, file.errorString()));
    }
    file.close();
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw StoreFailure(QStringLiteral("cannot move %1 into place").arg(partial));
    }
}

} // namespace

// One download in flight, shared by everyone who asked for its URL. Those
// who asked later wait on it and are resumed when it ends. It is cancelled
// when the cache closes, or once every asker withdrew.
struct CacheManager::Download {
    std::optional<CachedFile> file;
    std::exception_ptr failure;
    bool done = false;
    std::vector<std::coroutine_handle<>> waiters;
    std::shared_ptr<CancelHandle> cancelHandle = std::make_shared<CancelHandle>();
    // Askers that have not withdrawn; one without a withdrawal handle never does.
    int askers = 0;

    void join(const std::shared_ptr<CancelHandle>& withdrawal)
    {
        ++askers;
        if (!withdrawal)
            return;
        if (withdrawal->isCancelled())
            leave();
        else
            QObject::connect(withdrawal.get(), &CancelHandle::cancelled, cancelHandle.get(), [this] { leave(); });
    }

    void leave()
    {
        if (--askers == 0 && !done)
            cancelHandle->cancel();
    }

    void finish()
    {
        done = true;
        for (std::coroutine_handle<> waiter : std::exchange(waiters, {}))
            waiter.resume();
    }

    struct Awaiter {
        Download& download;
        bool await_ready() const noexcept { return download.done; }
        void await_suspend(std::coroutine_handle<> waiter) { download.waiters.push_back(waiter); }
        void await_resume() const noexcept { }
    };
};

CacheManager::CacheManager(Config config, const QString& baseDirectory, const NetworkTransport& network,
    Clock clock, DamagedFiles* damaged, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_folder(baseDirectory + u'/' + m_config.key)
    , m_http(std::make_shared<HttpClient>(
          downloadOptions(), network.primary(), std::make_unique<ResponseTransformer>()))
    , m_clock(std::move(clock))
{
    AppDirectories::ensurePrivate(m_folder);
    m_index = std::make_unique<CacheIndex>(
        baseDirectory + u'/' + m_config.key + QLatin1String(SqliteDatabase::kFileExtension), m_folder,
        CacheIndex::kWriteDelay, damaged);
    cleanUp();
}

CacheManager::~CacheManager()
{
    // A copy: a cancelled download may end at once and leave the table.
    const QList<std::shared_ptr<Download>> downloads = m_downloads.values();
    for (const std::shared_ptr<Download>& download : downloads)
        download->cancelHandle->cancel();
}

std::optional<CachedFile> CacheManager::getFileFromCache(const QUrl& url)
{
    std::optional<CacheEntry> found = m_index->find(url);
    if (!found)
        return std::nullopt;
    const QString path = filePath(found->file);
    if (!QFileInfo::exists(path)) {
        m_index->remove({*found});
        return std::nullopt;
    }
    found->touched = m_clock();
    m_index->put(*found);
    return CachedFile {url, path, found->validTill};
}

QCoro::Task<CachedFile> CacheManager::getSingleFile(QUrl url, std::shared_ptr<CancelHandle> withdrawal)
{
    if (const std::optional<CachedFile> cached = getFileFromCache(url)) {
        if (cached->validTill < m_clock() && !m_downloads.contains(url))
            refreshInBackground(url);
        co_return *cached;
    }
    CachedFile downloaded = co_await downloadFile(url, std::move(withdrawal));
    co_return downloaded;
}

QCoro::Task<CachedFile> CacheManager::downloadFile(QUrl url, std::shared_ptr<CancelHandle> withdrawal)
{
    std::shared_ptr<Download> download = m_downloads.value(url);
    // One that every asker withdrew from is ending: a new asker (a view
    // scrolled back in) starts over.
    if (!download || download->cancelHandle->isCancelled()) {
        download = std::make_shared<Download>();
        m_downloads.insert(url, download);
        download->join(withdrawal);
        QPointer<CacheManager> guard(this);
        try {
            download->file = co_await fetch(url, download->cancelHandle);
        } catch (...) {
            download->failure = std::current_exception();
            // Logged once here: every request waiting for this download gets
            // the same failure. A withdrawn one is no failure.
            if (!isCancellation(download->failure))
                logger().warning(
                    QStringLiteral("Download failed: %1").arg(url.toString()), download->failure);
        }
        if (guard) {
            if (m_downloads.value(url) == download) {
                m_downloads.remove(url);
                if (const std::shared_ptr<DownloadProgress> progress = m_progress.value(url).lock())
                    progress->finish();
            }
            emit downloadFinished(url, download->file.has_value());
        }
        // Those waiting hold the download, not the cache: they end even when the
        // cache closed meanwhile, with its failure.
        download->finish();
    } else {
        download->join(withdrawal);
        Download::Awaiter finished {*download};
        co_await finished;
    }
    if (download->failure)
        std::rethrow_exception(download->failure);
    // A copy: QCoro's co_return moves from a non-const lvalue, and the
    // download's result is shared.
    CachedFile file = *download->file;
    co_return file;
}

std::shared_ptr<DownloadProgress> CacheManager::progressOf(const QUrl& url)
{
    if (std::shared_ptr<DownloadProgress> shared = m_progress.value(url).lock())
        return shared;
    std::shared_ptr<DownloadProgress> progress(
        new DownloadProgress, [guard = QPointer(this), url](DownloadProgress* released) {
            if (guard)
                guard->m_progress.remove(url);
            delete released;
        });
    m_progress.insert(url, progress);
    return progress;
}

qint64 CacheManager::size() const
{
    qint64 total = 0;
    for (const CacheEntry& cached : m_index->entries())
        total += cached.length;
    return total;
}

void CacheManager::emptyCache()
{
    m_index->remove(m_index->entries());
    m_index->removeUnindexedFiles();
    m_index->flush();
}

void CacheManager::flush()
{
    m_index->flush();
}

void CacheManager::checkIndexInBackground()
{
    m_index->checkInBackground();
}

void CacheManager::refreshInBackground(const QUrl& url)
{
    [](QPointer<CacheManager> self, QUrl target) -> QCoro::Task<> {
        try {
            co_await self->downloadFile(target);
        } catch (...) {
            // The expired copy stays in use; the next request tries again.
            // The download logged its failure.
        }
    }(this, url);
}

QCoro::Task<CachedFile> CacheManager::fetch(QUrl url, std::shared_ptr<CancelHandle> cancelHandle)
{
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        throw HttpFailure(
            HttpFailure::Kind::Unknown, QStringLiteral("not a web address: %1").arg(url.toString()));
    RequestOptions options = m_http->newRequest("GET", QString());
    options.baseUrl = url;
    options.cancelHandle = std::move(cancelHandle);
    options.onReceiveProgress = [guard = QPointer(this), url](qint64 received, qint64 total) {
        if (!guard)
            return;
        if (const std::shared_ptr<DownloadProgress> progress = guard->m_progress.value(url).lock())
            progress->advance(received, total);
    };

    QPointer<CacheManager> guard(this);
    Response response;
    std::exception_ptr failure;
    try {
        response = co_await m_http->send(std::move(options));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        throw StoreFailure(QStringLiteral("the cache closed during a download"));
    if (failure)
        std::rethrow_exception(failure);

    const QDateTime now = m_clock();
    const CacheEntry fresh {url, QUuid::createUuid().toString(QUuid::WithoutBraces) + extensionOf(url),
        now.addDuration(freshness(response, m_config.stalePeriod)), now, response.body.size()};
    // A photo can be megabytes: written on a worker, so scrolling past new
    // photos does not wait on the disk.
    co_await runOnWorker(&writePrivateFile, filePath(fresh.file), response.body);
    // A file whose cache closed meanwhile is not indexed, and goes the next
    // time the cache opens.
    if (!guard)
        throw StoreFailure(QStringLiteral("the cache closed during a download"));
    store(fresh);
    co_return CachedFile {url, filePath(fresh.file), fresh.validTill};
}

void CacheManager::store(const CacheEntry& fresh)
{
    m_index->put(fresh);
    cleanUp(fresh.url);
}

void CacheManager::cleanUp(const QUrl& justStored)
{
    const QDateTime now = m_clock();
    QList<CacheEntry> all = m_index->entries();
    for (CacheEntry& cached : all) {
        if (cached.touched > now) {
            cached.touched = now;
            m_index->put(cached);
        }
    }
    std::sort(all.begin(), all.end(), [&justStored](const CacheEntry& a, const CacheEntry& b) {
        if (a.touched != b.touched)
            return a.touched > b.touched;
        return a.url == justStored && b.url != justStored;
    });
    const QDateTime oldest = now.addDuration(-m_config.stalePeriod);
    QList<CacheEntry> doomed;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i >= m_config.maxObjects || all.at(i).touched < oldest)
            doomed.append(all.at(i));
    }
    m_index->remove(doomed);
}

QString CacheManager::filePath(const QString& name) const
{
    return m_folder + u'/' + name;
}

} // namespace tavlo
