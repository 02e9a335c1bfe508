/*
 * Binds one source URL to the process-wide size cache: reads go straight to that cache, and
 * remember writes to it and signals only when the stored size really changes.
 */
#include "data/cache/CachedImageSize.h"

#include "data/cache/ImageSizeCache.h"

namespace tavlo {

CachedImageSize::CachedImageSize(ImageSizeCache& sizes, QObject* parent)
    : QObject(parent)
    , m_sizes(sizes)
{
}

void CachedImageSize::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sizeChanged();
}

QSize CachedImageSize::size() const
{
    return m_sizes.sizeOf(m_source);
}

void CachedImageSize::remember(QSize size)
{
    if (m_source.isEmpty() || size.isEmpty() || size == this->size())
        return;
    m_sizes.remember(m_source, size);
    emit sizeChanged();
}

} // namespace tavlo
