#pragma once

#include <QSize>
#include <QSizeF>

namespace tavlo {

// How far a gallery photo may be enlarged: to its own pixels on the screen
// and a quarter beyond, never less than 5 times nor more than 30 times the
// fitted size; 5 times while its size is not known.
struct GalleryZoom {
    static constexpr double minScale = 1.0;
    static constexpr double unknownSizeScale = 5.0;
    static constexpr double maxScaleLimit = 30.0;

    static double maxScale(QSize photo, QSizeF viewport, double devicePixelRatio);
};

} // namespace tavlo
