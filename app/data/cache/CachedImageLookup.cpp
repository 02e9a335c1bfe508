#include "data/cache/CachedImageLookup.h"

#include "data/cache/CacheManager.h"
#include "core/log/Logger.h"

#include <QCoroTask>
#include <QPointer>

#include <exception>

namespace tavlo {

namespace {

QCoro::Task<> lookUp(QPointer<CachedImageLookup> lookup, CacheManager& cache, QUrl url)
{
    QString path;
    QString error;
    try {
        const CachedFile file = co_await cache.getSingleFile(url);
        path = file.path;
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
        logger().warning(
            QStringLiteral("Image download failed: %1").arg(url.toString()), std::current_exception());
    }
    if (!lookup)
        co_return;
    if (error.isEmpty())
        emit lookup->found(path);
    else
        emit lookup->failed(error);
    lookup->deleteLater();
}

} // namespace

CachedImageLookup::CachedImageLookup(CacheManager& cache, QUrl url)
    : m_cache(cache)
    , m_url(std::move(url))
{
}

void CachedImageLookup::start()
{
    lookUp(this, m_cache, m_url);
}

} // namespace tavlo
