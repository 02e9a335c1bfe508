/*
 * Runs one cache lookup as a detached coroutine and turns its outcome into exactly one found or
 * failed signal, after which the lookup deletes itself. The coroutine holds the lookup through a
 * QPointer, so a lookup destroyed while the fetch is pending gets no signal at all.
 */
#include "data/cache/CachedImageLookup.h"

#include "core/errors/Detach.h"
#include "core/errors/Failure.h"
#include "data/cache/CacheManager.h"

#include <QCoroTask>

namespace tavlo {

namespace {

QCoro::Task<> lookUp(QPointer<CachedImageLookup> lookup, CacheManager& cache, QUrl url,
    std::shared_ptr<CancelHandle> withdrawal)
{
    QString path;
    QString error;
    try {
        const CachedFile file = co_await cache.getSingleFile(url, std::move(withdrawal));
        path = file.path;
    } catch (...) {
        // Any thrown failure becomes its message, and whether that message is empty decides which
        // signal is sent below.
        error = Failure::of(std::current_exception()).message;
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

CachedImageLookup::CachedImageLookup(CacheManager& cache, QUrl url, std::shared_ptr<CancelHandle> withdrawal)
    : m_cache(&cache)
    , m_url(std::move(url))
    , m_withdrawal(std::move(withdrawal))
{
}

void CachedImageLookup::start()
{
    if (!m_cache) {
        emit failed(QStringLiteral("the cache closed before the image was looked up"));
        deleteLater();
        return;
    }
    detach(lookUp(this, *m_cache, m_url, m_withdrawal));
}

} // namespace tavlo
