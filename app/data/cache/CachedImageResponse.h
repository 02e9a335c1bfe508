#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QQuickImageResponse>
#include <QSize>
#include <QUrl>

#include <atomic>
#include <memory>
#include <utility>

namespace tavlo {

class CacheManager;
class CancelHandle;

// One request of the cached-image provider. Created on the image loader's
// thread; the cache is asked on its own (UI) thread and the file decoded on
// a worker, and every answer comes back through queued signals, so a response
// that the engine already deleted is never touched. A cancelled response
// withdraws from the download, which stops when no other view waits for it.
class CachedImageResponse : public QQuickImageResponse {
    Q_OBJECT

public:
    // allocationLimit: see ScaledImageDecoder.
    CachedImageResponse(CacheManager& cache, QUrl url, QSize requestedSize, int allocationLimit);

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;
    void cancel() override;

private:
    void decode(const QString& path);
    void fail(const QString& error);

    QUrl m_url;
    QSize m_requestedSize;
    int m_allocationLimit;
    QImage m_image;
    QString m_error;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    // Lives on the cache's thread.
    std::shared_ptr<CancelHandle> m_withdrawal;
    QFutureWatcher<std::pair<QImage, QString>>* m_decoding;
};

} // namespace tavlo
