#pragma once

#include "data/cache/CacheIndex.h"
#include "data/cache/CachedFile.h"
#include "data/cache/ImageSizeCache.h"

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
class DamagedFiles;
class DownloadProgress;
class HttpClient;
class NetworkTransport;

// A cache of downloaded files (network images, mostly): the files in a folder
// and an index of them in a SQLite database beside it, both named after the
// cache key. A file is kept until it was not used for the stale period, and
// at most the newest-used maxObjects files are kept. The index is read from
// memory and written on its own thread (CacheIndex), so a lookup never waits
// on SQLite. Downloads go over the process's shared transport and fail as
// HttpFailure like every request; one that every asker withdrew is
// cancelled, and closing the cache cancels those in flight. Lives on the UI
// thread.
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
    // damaged, when given, hears of the index when it is found damaged.
    // Throws StoreFailure when they cannot be opened.
    CacheManager(Config config, const QString& baseDirectory, const NetworkTransport& network,
        Clock clock = &QDateTime::currentDateTimeUtc, DamagedFiles* damaged = nullptr,
        QObject* parent = nullptr);
    ~CacheManager() override;

    const Config& config() const { return m_config; }

    // The cached file, expired or not, without any download; none when the
    // URL is not cached or its file is gone.
    std::optional<CachedFile> getFileFromCache(const QUrl& url);
    // The cached file when there is one (an expired one is fetched again in
    // the background for the next use), else the downloaded one. An asker
    // that passes withdrawal may cancel it to say it no longer waits.
    // Throws HttpFailure or StoreFailure.
    QCoro::Task<CachedFile> getSingleFile(QUrl url, std::shared_ptr<CancelHandle> withdrawal = {});
    // Downloads now and replaces a cached copy. Concurrent calls for one URL
    // share one download, which is cancelled once every asker withdrew; an
    // asker without a withdrawal handle waits to the end.
    QCoro::Task<CachedFile> downloadFile(QUrl url, std::shared_ptr<CancelHandle> withdrawal = {});

    // The progress of the URL's download, one object per URL for all who
    // hold it.
    std::shared_ptr<DownloadProgress> progressOf(const QUrl& url);

    // The decoded sizes of the pictures shown, in memory, for every view.
    ImageSizeCache& imageSizes() { return m_imageSizes; }

    // The bytes of all cached files.
    qint64 size() const;
    // Deletes every file of the cache and every index entry, and waits
    // until they are gone.
    void emptyCache();
    // Waits until every change of the index is written.
    void flush();
    // Has the index's writer check its database and replace it when it is
    // damaged.
    void checkIndexInBackground();

signals:
    void downloadFinished(const QUrl& url, bool succeeded);

private:
    struct Download;

    void refreshInBackground(const QUrl& url);
    QCoro::Task<CachedFile> fetch(QUrl url, std::shared_ptr<CancelHandle> cancelHandle);
    void store(const CacheEntry& entry);
    // Drops what was not used for the stale period and all beyond maxObjects,
    // keeping the entry just stored among the most recently used. A last use
    // in the future (the clock was set back) counts as now.
    void cleanUp(const QUrl& justStored = {});
    QString filePath(const QString& name) const;

    Config m_config;
    QString m_folder;
    std::shared_ptr<HttpClient> m_http;
    Clock m_clock;
    std::unique_ptr<CacheIndex> m_index;
    QHash<QUrl, std::shared_ptr<Download>> m_downloads;
    QHash<QUrl, std::weak_ptr<DownloadProgress>> m_progress;
    ImageSizeCache m_imageSizes;
};

} // namespace tavlo
