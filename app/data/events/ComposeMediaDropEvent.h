#pragma once

#include "core/util/DroppedMedia.h"

#include <QList>

namespace tavlo {

// Media dropped on the window or opened with the application while the
// compose page is showing.
struct ComposeMediaDropEvent {
    QList<DroppedMedia> media;
};

} // namespace tavlo
