#pragma once

#include <QObject>
#include <QUrl>

namespace tavlo {

class CacheManager;

// Fetches one URL through the cache on the cache's thread and reports the
// file's path or the failure once, then deletes itself.
class CachedImageLookup : public QObject {
    Q_OBJECT

public:
    CachedImageLookup(CacheManager& cache, QUrl url);

    // Runs on the thread the lookup lives in.
    Q_INVOKABLE void start();

signals:
    void found(const QString& path);
    void failed(const QString& error);

private:
    CacheManager& m_cache;
    QUrl m_url;
};

} // namespace tavlo
