#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tavlo {

// Where a photo flies between its tile and the gallery, in the window's
// coordinates. The proxy is drawn cropped to fill its rectangle, as the tile
// crops it, so one rectangle and one corner radius describe every frame.
struct HeroFlight {
    // The tile where it shows the photo; its corners are rounded by radius.
    QRectF tile;
    double radius = 0;
    // The photo fitted into the gallery's view.
    QRectF gallery;

    // The frame at t, 0 at the tile and 1 in the gallery (a spring may
    // overshoot either end a little).
    QRectF rectAt(double t) const;
    double radiusAt(double t) const;

    bool operator==(const HeroFlight&) const = default;
};

namespace HeroGeometry {

// The photo scaled to fit inside the viewport, centred: a wide photo leaves
// bands above and below, a tall one at the sides. Empty for an empty size.
QRectF fitted(QSizeF photo, const QRectF& viewport);

// The flight from a tile (its rectangle and the part of the window where it
// can be seen: the window clipped by the views around it) to the photo fitted
// into the gallery's viewport. None when it cannot fly: the tile lies wholly
// outside what is seen (it scrolled away), the photo's size is unknown or the
// viewport is empty; the gallery then fades instead.
std::optional<HeroFlight> flight(
    const QRectF& tile, const QRectF& seen, double radius, QSizeF photo, const QRectF& viewport);

} // namespace HeroGeometry

} // namespace tavlo
