#include "data/cache/CachedImageProgress.h"

#include "data/cache/CacheManager.h"

namespace tavlo {

CachedImageProgress::CachedImageProgress(CacheManager& cache, QObject* parent)
    : QObject(parent)
{
    connect(&cache, &CacheManager::downloadProgress, this,
        [this](const QUrl& url, qint64 received, qint64 total) {
            if (url != m_source)
                return;
            m_downloading = true;
            m_received = received;
            m_total = total > 0 ? total : -1;
            emit progressChanged();
        });
    connect(&cache, &CacheManager::downloadFinished, this, [this](const QUrl& url) {
        if (url == m_source)
            reset();
    });
}

void CachedImageProgress::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    reset();
    emit sourceChanged();
}

double CachedImageProgress::fraction() const
{
    return m_total > 0 ? double(m_received) / double(m_total) : -1.0;
}

void CachedImageProgress::reset()
{
    m_downloading = false;
    m_received = 0;
    m_total = -1;
    emit progressChanged();
}

} // namespace tavlo
