#pragma once

#include <QHash>
#include <QQueue>
#include <QSize>
#include <QUrl>

namespace tavlo {

// The decoded pixel size of each picture shown so far, by URL, kept in memory
// for the life of the process: a view built again for a picture knows its
// shape before the picture is decoded, so nothing below it moves. Holds the
// most recent kCapacity pictures.
class ImageSizeCache {
public:
    static constexpr qsizetype kCapacity = 4096;

    // An invalid size while the picture's size is not known.
    QSize sizeOf(const QUrl& url) const { return m_sizes.value(url); }
    // An empty size is not a shape and is not kept.
    void remember(const QUrl& url, QSize size);

private:
    QHash<QUrl, QSize> m_sizes;
    // The URLs from the oldest remembered on.
    QQueue<QUrl> m_order;
};

} // namespace tavlo
