#pragma once

#include <QSize>

namespace tavlo {

// How a photo at its full size is drawn, given its pixel size, whether it
// moves, and the largest texture the renderer takes: whole as one texture,
// in strips (TiledImage) when only its height is too much, or decoded
// smaller to fit the texture. At most 8192 pixels a side go into one
// texture, whatever the renderer allows, to bound the memory of one photo.
struct PhotoDisplay {
    enum class Mode { Whole, Animated, Tiled, Downscaled };

    static constexpr int sideLimit = 8192;

    Mode mode = Mode::Whole;
    // The size the photo is decoded at: its own but when downscaled.
    QSize decodeSize;

    static PhotoDisplay of(QSize size, bool animated, int maxTextureSize);

    bool operator==(const PhotoDisplay&) const = default;
};

} // namespace tavlo
