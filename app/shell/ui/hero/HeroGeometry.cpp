/*
 * Plans a photo's flight. fitted() letterboxes the photo inside the gallery viewport, flight()
 * pairs that rectangle with the tile and its corner radius, and HeroFlight interpolates both
 * linearly in t.
 */
#include "shell/ui/hero/HeroGeometry.h"

#include <algorithm>

namespace tavlo {

namespace {

double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

} // namespace

QRectF HeroFlight::rectAt(double t) const
{
    // A t outside 0 to 1 extrapolates; width, height and radius are clamped at 0 so an overshoot
    // never gives a negative extent.
    return QRectF(lerp(tile.x(), gallery.x(), t), lerp(tile.y(), gallery.y(), t),
        std::max(0.0, lerp(tile.width(), gallery.width(), t)),
        std::max(0.0, lerp(tile.height(), gallery.height(), t)));
}

double HeroFlight::radiusAt(double t) const
{
    return std::max(0.0, lerp(radius, 0, t));
}

QRectF HeroGeometry::fitted(QSizeF photo, const QRectF& viewport)
{
    if (photo.isEmpty() || viewport.isEmpty())
        return {};
    // The smaller ratio makes the photo fit both ways: a 2000x1000 photo in a 400x800 viewport
    // scales by 0.2 to 400x200, with 300 above and below it.
    const double scale = std::min(viewport.width() / photo.width(), viewport.height() / photo.height());
    const QSizeF size = photo * scale;
    return QRectF(viewport.x() + (viewport.width() - size.width()) / 2,
        viewport.y() + (viewport.height() - size.height()) / 2, size.width(), size.height());
}

std::optional<HeroFlight> HeroGeometry::flight(
    const QRectF& tile, const QRectF& seen, double radius, QSizeF photo, const QRectF& viewport)
{
    // A tile that is even partly seen still flies.
    if (tile.isEmpty() || !tile.intersects(seen))
        return std::nullopt;
    const QRectF target = fitted(photo, viewport);
    if (target.isEmpty())
        return std::nullopt;
    return HeroFlight {.tile = tile, .radius = radius, .gallery = target};
}

} // namespace tavlo
