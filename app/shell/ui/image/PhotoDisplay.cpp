/*
 * Chooses how a photo is drawn by checking, in a fixed order, whether it moves, whether it fits
 * one texture, and whether it fits as strips.
 */
#include "shell/ui/image/PhotoDisplay.h"

#include "shell/ui/image/TiledImageSlices.h"

#include <algorithm>

namespace tavlo {

PhotoDisplay PhotoDisplay::of(QSize size, bool animated, int maxTextureSize)
{
    // A limit of 0 or below counts as unknown, so only sideLimit applies; a renderer reporting
    // 16384 still gets 8192.
    const int limit = maxTextureSize > 0 ? std::min(maxTextureSize, sideLimit) : sideLimit;
    if (animated)
        return {Mode::Animated, size};
    if (size.width() <= limit && size.height() <= limit)
        return {Mode::Whole, size};
    // Strips need the width to fit one texture and the whole area to stay within
    // TiledImageSlices::pixelLimit.
    const bool stripsFit = size.width() <= limit
        && qint64(size.width()) * qint64(size.height()) <= TiledImageSlices::pixelLimit;
    if (stripsFit)
        return {Mode::Tiled, size};
    // For example, 20000×10000 at limit 8192 scales to 8192×4096; expandedTo keeps each side at
    // least 1.
    return {Mode::Downscaled, size.scaled(limit, limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))};
}

} // namespace tavlo
