#include "data/cache/CachedImageResponse.h"

#include "data/cache/CacheManager.h"
#include "data/cache/CachedImageLookup.h"
#include "data/cache/ScaledImageDecoder.h"
#include "data/http/CancelHandle.h"

#include <QCoreApplication>
#include <QQuickTextureFactory>
#include <QtConcurrent>

namespace tavlo {

CachedImageResponse::CachedImageResponse(
    CacheManager& cache, QUrl url, QSize requestedSize, int allocationLimit)
    : m_url(std::move(url))
    , m_requestedSize(requestedSize)
    , m_allocationLimit(allocationLimit)
    , m_cancelled(std::make_shared<std::atomic<bool>>(false))
    // Deleted on its own thread, whichever thread lets go of it last; as the
    // application ends, the last owner may be a pending call that the
    // teardown drops while it holds the event queue, where a deferred delete
    // could never be posted: the handle goes at once, its thread long over.
    , m_withdrawal(new CancelHandle,
          [](CancelHandle* handle) {
              if (QCoreApplication::closingDown())
                  delete handle;
              else
                  handle->deleteLater();
          })
    , m_decoding(new QFutureWatcher<std::pair<QImage, QString>>(this))
{
    m_withdrawal->moveToThread(cache.thread());
    connect(m_decoding, &QFutureWatcher<std::pair<QImage, QString>>::finished, this, [this] {
        std::tie(m_image, m_error) = m_decoding->result();
        emit finished();
    });
    auto* lookup = new CachedImageLookup(cache, m_url, m_withdrawal);
    connect(lookup, &CachedImageLookup::found, this, &CachedImageResponse::decode, Qt::QueuedConnection);
    connect(lookup, &CachedImageLookup::failed, this, &CachedImageResponse::fail, Qt::QueuedConnection);
    lookup->moveToThread(cache.thread());
    QMetaObject::invokeMethod(lookup, &CachedImageLookup::start, Qt::QueuedConnection);
}

QQuickTextureFactory* CachedImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString CachedImageResponse::errorString() const
{
    return m_error;
}

void CachedImageResponse::cancel()
{
    m_cancelled->store(true);
    QMetaObject::invokeMethod(
        m_withdrawal.get(), [withdrawal = m_withdrawal] { withdrawal->cancel(); }, Qt::QueuedConnection);
}

void CachedImageResponse::decode(const QString& path)
{
    if (m_cancelled->load()) {
        emit finished();
        return;
    }
    m_decoding->setFuture(QtConcurrent::run([path, size = m_requestedSize, limit = m_allocationLimit,
                                                cancelled = m_cancelled]() -> std::pair<QImage, QString> {
        if (cancelled->load())
            return {};
        QString error;
        QImage image = ScaledImageDecoder::decode(path, size, &error, limit);
        return {std::move(image), error};
    }));
}

void CachedImageResponse::fail(const QString& error)
{
    m_error = error;
    emit finished();
}

} // namespace tavlo
