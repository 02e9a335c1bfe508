#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace tavlo {

class CacheManager;
class CancelHandle;

// Fetches one URL through the cache on the cache's thread and reports the
// file's path or the failure once, then deletes itself. Cancelling the
// withdrawal handle (on the cache's thread) tells the cache that this
// request no longer waits. A lookup that starts after its cache closed
// fails rather than reaching into it.
class CachedImageLookup : public QObject {
    Q_OBJECT

public:
    CachedImageLookup(CacheManager& cache, QUrl url, std::shared_ptr<CancelHandle> withdrawal);

    // Runs on the thread the lookup lives in.
    Q_INVOKABLE void start();

signals:
    void found(const QString& path);
    void failed(const QString& error);

private:
    QPointer<CacheManager> m_cache;
    QUrl m_url;
    std::shared_ptr<CancelHandle> m_withdrawal;
};

} // namespace tavlo
