/*
 * Computes the gallery's zoom ceiling from the photo's size, the viewport and the pixel ratio.
 */
#include "screens/gallery/GalleryZoom.h"

#include <algorithm>

namespace tavlo {

double GalleryZoom::maxScale(QSize photo, QSizeF viewport, double devicePixelRatio)
{
    if (photo.isEmpty() || viewport.isEmpty() || devicePixelRatio <= 0)
        return unknownSizeScale;
    // For example, a photo 4000 wide in a view 400 wide at ratio 2 gives 5, and times 1.25 that is
    // 6.25, which lies within 5 to 30.
    const double across = photo.width() / (viewport.width() * devicePixelRatio);
    const double down = photo.height() / (viewport.height() * devicePixelRatio);
    return std::clamp(1.25 * std::max(across, down), unknownSizeScale, maxScaleLimit);
}

} // namespace tavlo
