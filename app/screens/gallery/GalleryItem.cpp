/*
 * Keeps only the non-gap items whose status has a photo, so gallery indexes skip gaps and statuses
 * without photos.
 */
#include "screens/gallery/GalleryItem.h"

namespace tavlo {

QList<GalleryItem> galleryItemsOf(const QList<StatusListItem>& items)
{
    QList<GalleryItem> photos;
    for (const StatusListItem& item : items) {
        if (!item.isGap() && item.status().photo)
            photos.append(GalleryItem {item});
    }
    return photos;
}

} // namespace tavlo
