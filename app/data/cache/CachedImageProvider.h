#pragma once

#include <QQuickAsyncImageProvider>

namespace tavlo {

class CacheManager;

// "image://cached/<percent-encoded URL>": the picture at the URL through the
// file cache, decoded on a worker thread straight to the requested size, so
// a large photo never costs the UI thread or its full-size memory.
class CachedImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr auto kProviderId = "cached";

    explicit CachedImageProvider(CacheManager& cache);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    CacheManager& m_cache;
};

} // namespace tavlo
