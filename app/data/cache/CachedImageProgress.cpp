/*
 * Exposes to QML the shared DownloadProgress of its source URL, taken from the cache, and re-emits
 * that object's changes as progressChanged. Changing the source cuts the old connection before
 * making the new one, so a view never hears of a URL it no longer shows.
 */
#include "data/cache/CachedImageProgress.h"

#include "data/cache/CacheManager.h"
#include "data/cache/DownloadProgress.h"

namespace tavlo {

CachedImageProgress::CachedImageProgress(CacheManager& cache, QObject* parent)
    : QObject(parent)
    , m_cache(cache)
{
}

CachedImageProgress::~CachedImageProgress() = default;

void CachedImageProgress::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    if (m_progress)
        disconnect(m_progress.get(), nullptr, this, nullptr);
    m_source = source;
    m_progress = source.isEmpty() ? nullptr : m_cache.progressOf(source);
    if (m_progress)
        connect(m_progress.get(), &DownloadProgress::changed, this, &CachedImageProgress::progressChanged);
    emit sourceChanged();
    emit progressChanged();
}

bool CachedImageProgress::downloading() const
{
    return m_progress && m_progress->downloading();
}

qint64 CachedImageProgress::received() const
{
    return m_progress ? m_progress->received() : 0;
}

qint64 CachedImageProgress::total() const
{
    return m_progress ? m_progress->total() : -1;
}

double CachedImageProgress::fraction() const
{
    const qint64 size = total();
    // For example, 512 of 2048 bytes gives 0.25, while an unknown total (-1) or a zero total gives
    // -1 instead of a division.
    return size > 0 ? double(received()) / double(size) : -1.0;
}

} // namespace tavlo
