/*
 * Draws repeatable JPEG pictures and rewrites fixture bodies so that media addresses lead to the
 * fake itself. pointedAt replaces each known host address in a body with the fake's base, then
 * kPathPrefix, then that host's own path segment. pictureFor later receives such a path, hashes
 * the part after the prefix into a seed, and has pictureJpeg draw an avatar-sized or photo-sized
 * picture. The seed depends only on the path, so a given path draws the same picture on each
 * request.
 */
#include "FakeMedia.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace tavlo::fake::media {

namespace {

struct MediaHost {
    QByteArray address;
    QByteArray path;
};

// The service's static host holds the default profile backgrounds.
const std::array<MediaHost, 3> kHosts {{
    {"https://photo.fanfou.com/", "photo/"},
    {"https://avatar.fanfou.com/", "avatar/"},
    {"https://static.fanfou.com/", "static/"},
}};

// The shape is chosen by seed modulo four; e.g. seed 6 gives 6 % 4 = 2, the third entry, 1600 by
// 640.
constexpr std::array<QSize, 4> kPhotoSizes {
    QSize(1200, 900), QSize(900, 1200), QSize(1600, 640), QSize(640, 2000)};
constexpr QSize kAvatarSize(96, 96);

} // namespace

QByteArray pictureJpeg(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    // Each gradient end takes its hue from the seed modulo 360, so different seeds give
    // differently coloured pictures.
    gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 200, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 255, 255, 120));
    // Twelve translucent white discs, each with a radius of a tenth of the width; the modulo keeps
    // every centre inside the picture.
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(
            QPoint((seed * 53 + i * 97) % size.width(), (seed * 29 + i * 131) % size.height()),
            size.width() / 10, size.width() / 10);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

QByteArray pointedAt(QByteArray body, const QUrl& base)
{
    // Stripping the trailing slash keeps the join to a single slash, so the avatar host becomes
    // the base followed by /media/avatar/.
    const QByteArray served = base.toString(QUrl::StripTrailingSlash).toUtf8() + kPathPrefix;
    for (const MediaHost& host : kHosts)
        body.replace(host.address, served + host.path);
    return body;
}

QByteArray pictureFor(const QByteArray& path)
{
    if (!path.startsWith(kPathPrefix))
        return {};
    // sizeof counts the terminating zero, so subtracting one skips exactly the prefix; the rest
    // still begins with a host segment such as avatar/.
    const QByteArray rest = path.mid(qsizetype(sizeof(kPathPrefix)) - 1);
    // The seed comes only from the path after the prefix and is reduced to the range 0 to 996.
    const int seed = int(qHash(rest) % 997);
    // kHosts[1] is the avatar entry, so only avatar paths get the 96 by 96 square; photo and
    // static paths both get a photo shape.
    if (rest.startsWith(kHosts[1].path))
        return pictureJpeg(kAvatarSize, seed);
    return pictureJpeg(kPhotoSizes.at(std::size_t(seed) % kPhotoSizes.size()), seed);
}

} // namespace tavlo::fake::media
