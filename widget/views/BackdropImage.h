#pragma once

#include "BrowseProvider.h"
#include "ThumbnailCache.h"

#include <QImage>

#include <optional>

namespace tavlo {

// The photo darkened for white text: black over it from 68 % at the top edge
// to 32 % at the bottom. Nothing for an empty image.
std::optional<QImage> darkenedBackdrop(const QImage& photo);

// The small family's background: its status's cached photo, scaled to fill
// and cropped to size, darkened. Nothing for other families, without a
// status or without a readable photo.
std::optional<QImage> backdropImage(
    WidgetFamily family, const BrowseEntry& entry, const ThumbnailCache& thumbnails, const QSize& size);

} // namespace tavlo
