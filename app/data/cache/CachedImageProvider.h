#pragma once

#include "data/cache/ScaledImageDecoder.h"

#include <QQuickAsyncImageProvider>

namespace tavlo {

class CacheManager;

// "image://cached/<percent-encoded URL>": the picture at the URL through the
// file cache, decoded on a worker thread straight to the requested size, so
// a large photo never costs the UI thread or its full-size memory.
// "image://cached-full/..." is the same for the gallery's photos shown at
// their full size, whose decode may allocate more.
class CachedImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr auto kProviderId = "cached";
    static constexpr auto kFullSizeProviderId = "cached-full";

    // allocationLimit: see ScaledImageDecoder.
    explicit CachedImageProvider(
        CacheManager& cache, int allocationLimit = ScaledImageDecoder::defaultAllocationLimit);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    CacheManager& m_cache;
    int m_allocationLimit;
};

} // namespace tavlo
