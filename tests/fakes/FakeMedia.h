#pragma once

#include <QByteArray>
#include <QSize>
#include <QUrl>

// Pictures for the media hosts that the fixtures name (the photo and avatar
// hosts), served by the fake itself, so that a run against it shows images
// without reaching the internet. The same path always gives the same picture.
namespace tavlo::fake::media {

// Where the pictures are served, under the fake's base URL.
inline constexpr char kPathPrefix[] = "/media/";

// A JPEG of this size: a gradient with a few light discs, varied by seed.
QByteArray pictureJpeg(QSize size, int seed);

// The body with the media hosts' addresses pointed at the fake's base.
QByteArray pointedAt(QByteArray body, const QUrl& base);

// The picture for a path under kPathPrefix: a small square for an avatar, a
// photo of one of several shapes (wide, tall, landscape, portrait) otherwise.
QByteArray pictureFor(const QByteArray& path);

} // namespace tavlo::fake::media
