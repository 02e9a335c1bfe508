#include "data/cache/CachedImageProvider.h"

#include "data/cache/CachedImageResponse.h"

namespace tavlo {

CachedImageProvider::CachedImageProvider(CacheManager& cache)
    : m_cache(cache)
{
}

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    const QUrl url(QUrl::fromPercentEncoding(id.toUtf8()));
    return new CachedImageResponse(m_cache, url, requestedSize);
}

} // namespace tavlo
