/*
 * Turns each image request into an asynchronous response that fetches its URL through the shared
 * cache and decodes it under this provider's allocation limit.
 */
#include "data/cache/CachedImageProvider.h"

#include "data/cache/CachedImageResponse.h"

namespace tavlo {

CachedImageProvider::CachedImageProvider(CacheManager& cache, int allocationLimit)
    : m_cache(cache)
    , m_allocationLimit(allocationLimit)
{
}

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    const QUrl url(QUrl::fromPercentEncoding(id.toUtf8()));
    return new CachedImageResponse(m_cache, url, requestedSize, m_allocationLimit);
}

} // namespace tavlo
