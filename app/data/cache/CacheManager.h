#pragma once

#include "data/cache/CachedFile.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

class CancelHandle;
class HttpClient;
class KeyedJsonTable;
class NetworkTransport;
class SqliteDatabase;

// A cache of downloaded files (network images, mostly): the files in a folder
// and an index of them in a SQLite database beside it, both named after the
// cache key. A file is kept until it was not used for the stale period, and
// at most the newest-used maxObjects files are kept. Downloads go over the
// process's shared transport and fail as HttpFailure like every request;
// closing the cache cancels those in flight. Lives on the UI thread.
class CacheManager : public QObject {
    Q_OBJECT

public:
    struct Config {
        QString key;
        std::chrono::milliseconds stalePeriod;
        int maxObjects;
    };
    using Clock = std::function<QDateTime()>;

    // The folder "<baseDirectory>/<key>" and the index "<baseDirectory>/<key>.sqlite".
    // Throws StoreFailure when they cannot be opened.
    CacheManager(Config config, const QString& baseDirectory, const NetworkTransport& network,
        Clock clock = &QDateTime::currentDateTimeUtc, QObject* parent = nullptr);
    ~CacheManager() override;

    const Config& config() const { return m_config; }

    // The cached file, expired or not, without any download; none when the
    // URL is not cached or its file is gone.
    std::optional<CachedFile> getFileFromCache(const QUrl& url);
    // The cached file when there is one (an expired one is fetched again in
    // the background for the next use), else the downloaded one. Downloads
    // report downloadProgress. Throws HttpFailure or StoreFailure.
    QCoro::Task<CachedFile> getSingleFile(QUrl url);
    // Downloads now and replaces a cached copy. Concurrent calls for one URL
    // share one download.
    QCoro::Task<CachedFile> downloadFile(QUrl url);

    // The bytes of all cached files.
    qint64 size() const;
    // Deletes every file of the cache and every index entry.
    void emptyCache();

signals:
    // total is -1 while unknown.
    void downloadProgress(const QUrl& url, qint64 received, qint64 total);
    void downloadFinished(const QUrl& url, bool succeeded);

private:
    struct Entry;
    struct Download;

    void refreshInBackground(const QUrl& url);
    QCoro::Task<CachedFile> fetch(QUrl url);
    void store(const Entry& entry);
    std::optional<Entry> entry(const QUrl& url) const;
    // Records a use of the entry as read, now.
    void touch(Entry entry);
    void removeEntries(const QList<Entry>& entries);
    QList<Entry> entries() const;
    // Drops what was not used for the stale period and all beyond maxObjects,
    // keeping the entry just stored among the most recently used. A last use
    // in the future (the clock was set back) counts as now.
    void cleanUp(const QUrl& justStored = {});
    // Files the index does not name: left by an interrupted download, or by an
    // index entry that could not be read.
    void removeUnindexedFiles();
    QString filePath(const QString& name) const;

    Config m_config;
    QString m_folder;
    std::shared_ptr<CancelHandle> m_cancelHandle;
    std::shared_ptr<HttpClient> m_http;
    Clock m_clock;
    std::unique_ptr<SqliteDatabase> m_database;
    std::unique_ptr<KeyedJsonTable> m_index;
    QHash<QUrl, std::shared_ptr<Download>> m_downloads;
};

} // namespace tavlo
