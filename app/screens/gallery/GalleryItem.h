#pragma once

#include "logic/timeline/StatusListItem.h"

#include <QList>
#include <QMetaType>

namespace tavlo {

// One photo of the gallery: the status list item whose status carries it.
struct GalleryItem {
    Q_GADGET
    Q_PROPERTY(tavlo::StatusListItem item MEMBER item CONSTANT)

public:
    StatusListItem item;
};

// The items of a list's statuses that have a photo, in the list's order.
QList<GalleryItem> galleryItemsOf(const QList<StatusListItem>& items);

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::GalleryItem)
