#pragma once

namespace tavlo {

// How timelines draw a status's photos; stored by index under
// "timeline-photo-style".
enum class TimelinePhotoStyle {
    // Photos keep their own proportions.
    FullAspect = 0,
    // Every photo cropped to 16:9.
    WideThumbnail = 1,
    // A small square beside the text.
    SmallThumbnail = 2,
};

} // namespace tavlo
