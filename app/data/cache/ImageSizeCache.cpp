/*
 * Keeps sizes in a hash beside a first-in queue; past kCapacity the earliest inserted URL is
 * evicted, and updating a known URL keeps its place.
 */
#include "data/cache/ImageSizeCache.h"

namespace tavlo {

void ImageSizeCache::remember(const QUrl& url, QSize size)
{
    if (url.isEmpty() || size.isEmpty())
        return;
    const auto known = m_sizes.find(url);
    if (known != m_sizes.end()) {
        *known = size;
        return;
    }
    m_sizes.insert(url, size);
    m_order.enqueue(url);
    while (m_order.size() > kCapacity)
        m_sizes.remove(m_order.dequeue());
}

} // namespace tavlo
