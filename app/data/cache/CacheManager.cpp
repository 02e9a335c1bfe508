#include "data/cache/CacheManager.h"

#include "core/errors/HttpFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/boxes/KeyedJsonTable.h"
#include "data/boxes/SqliteDatabase.h"
#include "data/http/CancelHandle.h"
#include "data/http/HttpClient.h"
#include "data/http/NetworkTransport.h"
#include "data/store/AppDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <coroutine>
#include <utility>
#include <vector>

namespace tavlo {

namespace {

constexpr auto kTransferTimeout = std::chrono::seconds(60);

RequestOptions downloadOptions(std::shared_ptr<CancelHandle> cancelHandle)
{
    RequestOptions options;
    // The system transport's idle limit is as long; this one holds on libcurl.
    options.receiveTimeout = kTransferTimeout;
    options.redirects = RedirectPolicy::NoLessSafe;
    options.responseType = ResponseType::Bytes;
    options.validateStatus = [](std::optional<int> status) { return status && *status < 400; };
    options.cancelHandle = std::move(cancelHandle);
    return options;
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

struct CacheManager::Entry {
    QUrl url;
    // The file's name inside the cache folder.
    QString file;
    QDateTime validTill;
    QDateTime touched;
    qint64 length = 0;

    QByteArray toJson() const
    {
        return QJsonDocument(QJsonObject {
                                 {"file", file},
                                 {"validTill", validTill.toMSecsSinceEpoch()},
                                 {"touched", touched.toMSecsSinceEpoch()},
                                 {"length", length},
                             })
            .toJson(QJsonDocument::Compact);
    }

    static std::optional<Entry> fromJson(const QString& key, const QByteArray& text)
    {
        const QJsonObject json = QJsonDocument::fromJson(text).object();
        const QString file = json.value("file").toString();
        // A name that is not a plain file name never came from this cache.
        if (file.isEmpty() || file.contains(u'/') || file.startsWith(u'.'))
            return std::nullopt;
        return Entry {QUrl(key), file,
            QDateTime::fromMSecsSinceEpoch(json.value("validTill").toInteger(), Qt::UTC),
            QDateTime::fromMSecsSinceEpoch(json.value("touched").toInteger(), Qt::UTC),
            json.value("length").toInteger()};
    }
};

// One download in flight, shared by everyone who asked for its URL. Those
// who asked later wait on it and are resumed when it ends.
struct CacheManager::Download {
    std::optional<CachedFile> file;
    std::exception_ptr failure;
    bool done = false;
    std::vector<std::coroutine_handle<>> waiters;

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
    Clock clock, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_folder(baseDirectory + u'/' + m_config.key)
    , m_cancelHandle(std::make_shared<CancelHandle>())
    , m_http(std::make_shared<HttpClient>(
          downloadOptions(m_cancelHandle), network.primary(), std::make_unique<ResponseTransformer>()))
    , m_clock(std::move(clock))
{
    AppDirectories::ensurePrivate(m_folder);
    m_database = std::make_unique<SqliteDatabase>(
        baseDirectory + u'/' + m_config.key + QLatin1String(SqliteDatabase::kFileExtension),
        KeyedJsonTable::readThrough);
    m_index = std::make_unique<KeyedJsonTable>(*m_database);
    cleanUp();
    removeUnindexedFiles();
}

CacheManager::~CacheManager()
{
    m_cancelHandle->cancel();
}

std::optional<CachedFile> CacheManager::getFileFromCache(const QUrl& url)
{
    const std::optional<Entry> found = entry(url);
    if (!found)
        return std::nullopt;
    const QString path = filePath(found->file);
    if (!QFileInfo::exists(path)) {
        removeEntries({*found});
        return std::nullopt;
    }
    touch(*found);
    return CachedFile {url, path, found->validTill};
}

QCoro::Task<CachedFile> CacheManager::getSingleFile(QUrl url)
{
    if (const std::optional<CachedFile> cached = getFileFromCache(url)) {
        if (cached->validTill < m_clock() && !m_downloads.contains(url))
            refreshInBackground(url);
        co_return *cached;
    }
    CachedFile downloaded = co_await downloadFile(url);
    co_return downloaded;
}

QCoro::Task<CachedFile> CacheManager::downloadFile(QUrl url)
{
    std::shared_ptr<Download> download = m_downloads.value(url);
    if (!download) {
        download = std::make_shared<Download>();
        m_downloads.insert(url, download);
        QPointer<CacheManager> guard(this);
        try {
            download->file = co_await fetch(url);
        } catch (...) {
            download->failure = std::current_exception();
            // Logged once here: every request waiting for this download gets
            // the same failure.
            logger().warning(QStringLiteral("Download failed: %1").arg(url.toString()), download->failure);
        }
        if (guard) {
            m_downloads.remove(url);
            emit downloadFinished(url, download->file.has_value());
        }
        // Those waiting hold the download, not the cache: they end even when the
        // cache closed meanwhile, with its failure.
        download->finish();
    } else {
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

qint64 CacheManager::size() const
{
    qint64 total = 0;
    for (const Entry& cached : entries())
        total += cached.length;
    return total;
}

void CacheManager::emptyCache()
{
    removeEntries(entries());
    removeUnindexedFiles();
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

QCoro::Task<CachedFile> CacheManager::fetch(QUrl url)
{
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        throw HttpFailure(
            HttpFailure::Kind::Unknown, QStringLiteral("not a web address: %1").arg(url.toString()));
    RequestOptions options = m_http->newRequest("GET", QString());
    options.baseUrl = url;
    options.onReceiveProgress = [guard = QPointer(this), url](qint64 received, qint64 total) {
        if (guard)
            emit guard->downloadProgress(url, received, total);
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
    const Entry fresh {url, QUuid::createUuid().toString(QUuid::WithoutBraces) + extensionOf(url),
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

void CacheManager::store(const Entry& fresh)
{
    const std::optional<Entry> replaced = entry(fresh.url);
    m_index->put(fresh.url.toString(QUrl::FullyEncoded), fresh.toJson());
    if (replaced && replaced->file != fresh.file)
        QFile::remove(filePath(replaced->file));
    cleanUp(fresh.url);
}

std::optional<CacheManager::Entry> CacheManager::entry(const QUrl& url) const
{
    const QString key = url.toString(QUrl::FullyEncoded);
    const std::optional<QByteArray> json = m_index->value(key);
    if (!json)
        return std::nullopt;
    return Entry::fromJson(key, *json);
}

void CacheManager::touch(Entry entry)
{
    entry.touched = m_clock();
    m_index->put(entry.url.toString(QUrl::FullyEncoded), entry.toJson());
}

void CacheManager::removeEntries(const QList<Entry>& doomed)
{
    QStringList keys;
    for (const Entry& cached : doomed) {
        QFile::remove(filePath(cached.file));
        keys.append(cached.url.toString(QUrl::FullyEncoded));
    }
    m_index->remove(keys);
}

QList<CacheManager::Entry> CacheManager::entries() const
{
    QList<Entry> result;
    for (const auto& [key, json] : m_index->rows()) {
        if (std::optional<Entry> cached = Entry::fromJson(key, json))
            result.append(*cached);
    }
    return result;
}

void CacheManager::cleanUp(const QUrl& justStored)
{
    const QDateTime now = m_clock();
    QList<Entry> all;
    QStringList unreadable;
    for (const auto& [key, json] : m_index->rows()) {
        std::optional<Entry> cached = Entry::fromJson(key, json);
        if (!cached) {
            unreadable.append(key);
            continue;
        }
        if (cached->touched > now) {
            cached->touched = now;
            m_index->put(key, cached->toJson());
        }
        all.append(*cached);
    }
    m_index->remove(unreadable);

    std::sort(all.begin(), all.end(), [&justStored](const Entry& a, const Entry& b) {
        if (a.touched != b.touched)
            return a.touched > b.touched;
        return a.url == justStored && b.url != justStored;
    });
    const QDateTime oldest = now.addDuration(-m_config.stalePeriod);
    QList<Entry> doomed;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i >= m_config.maxObjects || all.at(i).touched < oldest)
            doomed.append(all.at(i));
    }
    removeEntries(doomed);
}

void CacheManager::removeUnindexedFiles()
{
    QSet<QString> indexed;
    for (const Entry& cached : entries())
        indexed.insert(cached.file);
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!indexed.contains(name))
            QFile::remove(filePath(name));
    }
}

QString CacheManager::filePath(const QString& name) const
{
    return m_folder + u'/' + name;
}

} // namespace tavlo
